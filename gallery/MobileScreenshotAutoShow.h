#pragma once
// The preview card that takes each new screenshot from the manager.
#include <memory>

#include "engine/core/Script.h"
#include "gallery/ScreenshotData.h"

class MobileScreenshotAutoShow : public engine::Script {
public:
    bool enableAutoShow = true;
    bool setTimeScale = true;  // the game time stands still while the card shows
    std::shared_ptr<ScreenshotData> shownData;

    // False (nothing shown) while the card is disabled or for a record without file; else the
    // card shows the record and keeps the capture lock until it closes.
    bool ShowWithCheck(const std::shared_ptr<ScreenshotData>& data);

    static void Describe(engine::TypeBuilder<MobileScreenshotAutoShow>& t);
};
