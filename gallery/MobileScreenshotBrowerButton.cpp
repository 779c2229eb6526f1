#include "gallery/MobileScreenshotBrowerButton.h"

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"

void MobileScreenshotBrowerButton::ClearElementCount() {
    elementCount = 0;
    engine::Prefs::SetInt(kElementCountKey, elementCount);
}

void MobileScreenshotBrowerButton::Describe(engine::TypeBuilder<MobileScreenshotBrowerButton>& t) {
    t.Base<engine::Script>();
}
