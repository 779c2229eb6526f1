/*
 * Moves a strip of pages with the pointer and settles it on nowPage. OnPointerDown records the
 * starting page, OnDrag moves the strip and derives nowPage from its offset, OnEndDrag may turn a
 * page for a flick, and Update glides the strip while draging is false. Offsets are measured from
 * oldAnchoredPosition, which Awake takes once, so the strip must stand at page 0 by then.
 */
#include "ui/paging/SelectType1.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void SelectType1::Awake() {
    // A screen that reports no width yet gets no conversion rather than a division by zero.
    screenScale = engine::Screen::width > 0 ? 800.0f / static_cast<float>(engine::Screen::width) : 1.0f;
    if (rectTransfrom) oldAnchoredPosition = rectTransfrom->anchoredPosition();
}

// The sign is flipped because, with a positive pageDistance, later pages lie at more negative
// offsets: at 1280, an offset of -700 gives 0.55 and rounds to page 1. The zero check avoids a
// division by zero.
int SelectType1::PageAt(float offsetAlongAxis) const {
    if (pageDistance == 0.0f) return 0;
    return engine::Mathf::RoundToInt(-(offsetAlongAxis / pageDistance));
}

void SelectType1::OnPointerDown(engine::PointerEventData&) {
    oldPage = nowPage;
}

void SelectType1::OnPointerUp(engine::PointerEventData&) {}

void SelectType1::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransfrom) return;
    engine::Vector2 position = rectTransfrom->anchoredPosition();
    const engine::Vector2 d = position - oldAnchoredPosition;
    // The page comes from the position before this event's movement is added; with both axes on,
    // the vertical result replaces the horizontal one.
    if (moveX) nowPage = PageAt(d.x);
    if (moveY) nowPage = PageAt(d.y);
    ClampNowPage();

    // On a screen 1600 pixels wide screenScale is 0.5, so at the default moveScale each pixel
    // moves the strip 1.5 units.
    const engine::Vector2 move = eventData.delta * (moveScale * screenScale);
    if (moveX) position.x += move.x;
    if (moveY) position.y += move.y;
    if (fixLimit) {
        // Five pages of 1280 allow offsets from -5120 to 0; min and max keep the bounds in order
        // when pageDistance is negative.
        const float farthest = -pageDistance * static_cast<float>(maxPage - 1);
        const float low = std::min(farthest, 0.0f);
        const float high = std::max(farthest, 0.0f);
        if (moveX)
            position.x = oldAnchoredPosition.x + std::clamp(position.x - oldAnchoredPosition.x, low, high);
        if (moveY)
            position.y = oldAnchoredPosition.y + std::clamp(position.y - oldAnchoredPosition.y, low, high);
    }
    rectTransfrom->SetAnchoredPosition(position);
    draging = eventData.dragging;
    vec = eventData.delta;
}

void SelectType1::OnEndDrag(engine::PointerEventData&) {
    draging = false;
    // The drag itself crossed half a page: that page stands.
    if (nowPage != oldPage) return;
    if (moveX) {
        if (vec.x > movePageByDragSpeed)
            nowPage -= 1;
        else if (vec.x < -movePageByDragSpeed)
            nowPage += 1;
    }
    if (moveY) {
        if (vec.y > movePageByDragSpeed)
            nowPage -= 1;
        else if (vec.y < -movePageByDragSpeed)
            nowPage += 1;
    }
    ClampNowPage();
}

void SelectType1::Update() {
    if (draging || !rectTransfrom) return;
    const float page = pageDistance * static_cast<float>(nowPage);
    engine::Vector2 target = oldAnchoredPosition;
    if (moveX) target = engine::Vector2(oldAnchoredPosition.x - page, oldAnchoredPosition.y);
    if (moveY) target = engine::Vector2(oldAnchoredPosition.x, oldAnchoredPosition.y - page);
    const engine::Vector2 position = rectTransfrom->anchoredPosition();
    // At moveSpeed 5 and a 0.02 s frame the factor is 0.1, so a tenth of the remaining way is
    // covered and the glide slows near the target.
    rectTransfrom->SetAnchoredPosition(
        engine::Vector2::Lerp(position, target, moveSpeed * engine::Time::deltaTime));
}

void SelectType1::Describe(engine::TypeBuilder<SelectType1>& t) {
    t.Base<PageSelect>();
    t.Field("draging", &SelectType1::draging);
    t.Field("moveScale", &SelectType1::moveScale);
    t.Field("moveSpeed", &SelectType1::moveSpeed);
    t.Field("movePageByDragSpeed", &SelectType1::movePageByDragSpeed);
    t.Field("rectTransfrom", &SelectType1::rectTransfrom);
    t.Field("moveX", &SelectType1::moveX);
    t.Field("moveY", &SelectType1::moveY);
    t.Field("fixLimit", &SelectType1::fixLimit);
    t.Field("pageDistance", &SelectType1::pageDistance);
}
