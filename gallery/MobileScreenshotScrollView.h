#pragma once
// The gallery view: pages through the manager's screenshot records.
#include <memory>
#include <vector>

#include "engine/core/Script.h"
#include "gallery/ScreenshotData.h"

using ScreenshotDataList = std::vector<std::shared_ptr<ScreenshotData>>;

class MobileScreenshotScrollView : public engine::Script {
public:
    bool setTimeScale = true;  // the game time stands still while the gallery is open
    // The manager's own list, read in place; newest first.
    std::shared_ptr<ScreenshotDataList> dataList;
    int pageIndex = 0;

    // Shows the records with page index first; -1 stays on the current page.
    void Load(const std::shared_ptr<ScreenshotDataList>& list, int index);

    static void Describe(engine::TypeBuilder<MobileScreenshotScrollView>& t);
};
