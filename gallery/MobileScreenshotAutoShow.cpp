#include "gallery/MobileScreenshotAutoShow.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

bool MobileScreenshotAutoShow::ShowWithCheck(const std::shared_ptr<ScreenshotData>& data) {
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;
    shownData = data;
    gameObject()->SetActive(true);
    return true;
}

void MobileScreenshotAutoShow::Describe(engine::TypeBuilder<MobileScreenshotAutoShow>& t) {
    t.Base<engine::Script>();
    t.Field("enableAutoShow", &MobileScreenshotAutoShow::enableAutoShow);
    t.Field("setTimeScale", &MobileScreenshotAutoShow::setTimeScale);
}
