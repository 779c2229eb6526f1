#pragma once
// The gallery button's badge count: pictures saved since the gallery was last opened, kept in
// the stored settings.
#include "engine/core/Script.h"

class MobileScreenshotBrowerButton : public engine::Script {
public:
    static constexpr const char* kElementCountKey = "MobileScreenshotBrowerButton_ElementCount";
    static inline int elementCount = 0;

    static void ClearElementCount();

    static void Describe(engine::TypeBuilder<MobileScreenshotBrowerButton>& t);
};
