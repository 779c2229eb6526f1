/*
 * Moves a strip of pages with the pointer and eases it to rest on the current page. A press stores
 * the page in oldPage, drag steps move the content and update nowPage, and the end of the drag
 * sends the message and may turn a page. Update stands still while draging is set, so the easing
 * and the finger never pull at the same time. Offsets are measured from the position saved in
 * Awake, which is where page 0 rests.
 */
#include "economy/garage/older/CarButtonDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

void CarButtonDrag::Awake() {
    // Scales pointer steps to a width of 800: on a screen 1600 wide the factor is 0.5, so with
    // moveScale 3 a step of 100 moves the content by 150.
    screenScale = engine::Screen::width > 0 ? 800.0f / static_cast<float>(engine::Screen::width) : 1.0f;
    if (!rectTransfrom) rectTransfrom = GetComponent<engine::RectTransform>();
    if (rectTransfrom) oldAnchoredPosition = rectTransfrom->anchoredPosition();
}

// The inner max keeps the upper bound at 0 or more, since std::clamp needs low <= high even when
// maxPage is 0.
void CarButtonDrag::ClampPage() { nowPage = std::clamp(nowPage, 0, std::max(1, maxPage) - 1); }

void CarButtonDrag::OnPointerDown(engine::PointerEventData&) { oldPage = nowPage; }
void CarButtonDrag::OnPointerUp(engine::PointerEventData&) {}
void CarButtonDrag::OnDrag(engine::PointerEventData& eventData) { DragBy(eventData.delta, eventData.dragging); }
void CarButtonDrag::OnEndDrag(engine::PointerEventData&) { EndDrag(); }

void CarButtonDrag::DragBy(engine::Vector2 step, bool dragging) {
    if (!rectTransfrom) return;
    // Measured before this step is added, so nowPage reflects where the previous step left the
    // content. At an x offset of -1500 and 1280 per page, -1.17 rounds to -1, which is page 1.
    engine::Vector2 offset = rectTransfrom->anchoredPosition() - oldAnchoredPosition;
    _movePosition = offset;
    if (moveX) nowPage = -engine::Mathf::RoundToInt(offset.x / pageDistance);
    if (moveY) nowPage = -engine::Mathf::RoundToInt((offset.y + pageDistance * 0.5f) / pageDistance);
    ClampPage();
    engine::Vector2 position = rectTransfrom->anchoredPosition();
    const float gain = moveScale * screenScale;
    if (moveX) position.x += step.x * gain;
    if (moveY) position.y += step.y * gain;
    if (fixLimit) {
        // With three pages of 1280 this is -2560, so the offset stays between -2560 and 0. With
        // maxPage 0 the first test below gives +1280 and the second brings it back to the start,
        // so their order matters.
        const float last = pageDistance * (1.0f - static_cast<float>(maxPage));
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !moveX) || (axis == 1 && !moveY)) continue;
            const float from = oldAnchoredPosition[axis];
            if (position[axis] - from < -pageDistance * static_cast<float>(maxPage - 1)) position[axis] = from + last;
            if (position[axis] - from > 0.0f) position[axis] = from;
        }
    }
    rectTransfrom->SetAnchoredPosition(position);
    draging = dragging;
    // Kept as the speed of the drag, which EndDrag reads after the last step.
    vec = step;
}

void CarButtonDrag::EndDrag() {
    SendDragEnd();
    draging = false;
    if (nowPage != oldPage) return;
    // A quick last step turns a page the drag itself did not reach.
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !moveX) || (axis == 1 && !moveY)) continue;
        // Compares the raw pointer step, before any scaling: at the default 50, a step of 60 goes
        // back a page, -60 goes forward, and exactly 50 does nothing.
        if (vec[axis] > movePageByDragSpeed)
            --nowPage;
        else if (vec[axis] < -movePageByDragSpeed)
            ++nowPage;
    }
    ClampPage();
}

void CarButtonDrag::SendDragEnd() {
    const engine::MethodArg page(nowPage);
    if (useMessageToParents)
        gameObject()->SendMessageUpwards(dragEndMessageName, page, engine::SendMessageOptions::DontRequireReceiver);
    else
        gameObject()->SendMessage(dragEndMessageName, page, engine::SendMessageOptions::DontRequireReceiver);
}

void CarButtonDrag::Update() {
    if (draging || !rectTransfrom) return;
    // The share of the remaining way covered in this frame: 5 * 0.02 s gives 0.1, so 1280 away
    // moves by 128, then by less each time.
    const float t = moveSpeed * engine::Time::deltaTime;
    engine::Vector2 target = oldAnchoredPosition;
    if (moveX)
        target.x -= static_cast<float>(nowPage) * pageDistance;
    else if (moveY)
        target.y -= static_cast<float>(nowPage) * pageDistance;
    else
        return;
    rectTransfrom->SetAnchoredPosition(engine::Vector2::Lerp(rectTransfrom->anchoredPosition(), target, t));
}

void CarButtonDrag::Describe(engine::TypeBuilder<CarButtonDrag>& t) {
    t.Base<PageSelect>();
    t.Field("rectTransfrom", &CarButtonDrag::rectTransfrom);
    t.Field("moveX", &CarButtonDrag::moveX);
    t.Field("moveY", &CarButtonDrag::moveY);
    t.Field("fixLimit", &CarButtonDrag::fixLimit);
    t.Field("moveScale", &CarButtonDrag::moveScale);
    t.Field("moveSpeed", &CarButtonDrag::moveSpeed);
    t.Field("movePageByDragSpeed", &CarButtonDrag::movePageByDragSpeed);
    t.Field("pageDistance", &CarButtonDrag::pageDistance);
    t.Field("dragEndMessageName", &CarButtonDrag::dragEndMessageName);
    t.Field("useMessageToParents", &CarButtonDrag::useMessageToParents);
    t.Method("SendDragEnd", &CarButtonDrag::SendDragEnd);
}
