#include "gallery/MobileScreenshotScrollView.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

void MobileScreenshotScrollView::Load(const std::shared_ptr<ScreenshotDataList>& list, int index) {
    dataList = list;
    const int count = list ? static_cast<int>(list->size()) : 0;
    if (index >= 0) pageIndex = index;
    pageIndex = std::clamp(pageIndex, 0, std::max(0, count - 1));
}

void MobileScreenshotScrollView::Describe(engine::TypeBuilder<MobileScreenshotScrollView>& t) {
    t.Base<engine::Script>();
    t.Field("setTimeScale", &MobileScreenshotScrollView::setTimeScale);
}
