/*
 * Keeps a value and a handle size between 0 and 1 and shows them by setting the handle's anchors
 * within its parent. Presses and drags become new values through Set, the one place that clamps,
 * redraws and notifies. The raw value is stored and steps are applied on reading, so code here
 * should use value() rather than value_.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Scrollbar::value() const {
    float v = value_;
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. The test also keeps a single step from
    // dividing by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float previous = value();
    value_ = Mathf::Clamp01(v);
    // Compares the snapped values, so a drag within one step neither redraws nor fires the event,
    // though the raw value is kept.
    if (previous == value()) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    float clamped = Mathf::Clamp01(s);
    if (clamped == size_) return;
    size_ = clamped;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d, bool includeRectLayouts) {
    // axis() reads direction, so the comparison must come before the assignment. LeftToRight to
    // RightToLeft keeps the axis and swaps nothing.
    bool flipAxis = axis() != (d == Direction::LeftToRight || d == Direction::RightToLeft ? 0 : 1);
    direction = d;
    if (includeRectLayouts && flipAxis) {
        // A bar turned on its side swaps its own size and anchors.
        if (RectTransform* rt = rectTransform()) {
            Vector2 lo = rt->anchorMin(), hi = rt->anchorMax(), s = rt->sizeDelta(), p = rt->pivot();
            rt->SetAnchorMin(Vector2(lo.y, lo.x));
            rt->SetAnchorMax(Vector2(hi.y, hi.x));
            rt->SetSizeDelta(Vector2(s.y, s.x));
            rt->SetPivot(Vector2(p.y, p.x));
        }
    }
    UpdateVisuals();
}

RectTransform* Scrollbar::container() const {
    RectTransform* handle = handleRect.get();
    return handle ? handle->parentRect() : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    int a = axis();
    // The handle travels over what its own size leaves free. Value 0.25 at size 0.2 gives movement
    // 0.2, so anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed; the other axis is filled.
    float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    Vector2 lo(0.0f, 0.0f), hi(1.0f, 1.0f);
    if (reverseValue()) {
        lo[a] = 1.0f - movement - size_;
        hi[a] = 1.0f - movement;
    } else {
        lo[a] = movement;
        hi[a] = movement + size_;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* box = container();
    RectTransform* handle = handleRect.get();
    if (!box || !handle) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, eventData.position, local)) return;
    Rect r = box->rect();
    // Gives the lower corner of the handle's anchored span, measured from the container's corner.
    // In a container 200 wide with size 0.2, a 40 wide handle, zero sizeDelta and a pointer 60
    // from the left, the corner is 40, the free travel 160 and the value 0.25.
    Vector2 corner = local - offset_ - r.position() - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    int a = axis();
    float remaining = (a == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle that fills the bar has nowhere to go, and the division would fail.
    if (remaining <= 0.0f) return;
    float v = corner[a] / remaining;
    SetValue(reverseValue() ? 1.0f - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    RectTransform* handle = handleRect.get();
    if (!handle || RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position)) return;
    // Beside the handle: one page towards the pointer.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, local)) return;
    int a = axis();
    // In a reversed bar the value grows the other way, so the sign flips. From 0.5 at size 0.2, a
    // press on the right gives 0.7, or 0.3 when reversed.
    float side = local[a] < handle->rect().center()[a] ? -1.0f : 1.0f;
    SetValue(value() + (reverseValue() ? -side : side) * size_);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect.get();
    // Uses the press position, not the current one, so the grabbed point stays under the pointer.
    // If the press is not on the handle, the offset stays zero and the handle centres on the
    // pointer.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pressPosition)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition, local))
            offset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Scrollbar::Describe(TypeBuilder<Scrollbar>& t) {
    t.Base<Selectable>();
    t.Field("handleRect", &Scrollbar::handleRect);
    t.Field("direction", &Scrollbar::direction);
    // Writing value through the registry fires no event.
    t.Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify);
    t.Property("size", &Scrollbar::size, &Scrollbar::SetSize);
    t.Field("numberOfSteps", &Scrollbar::numberOfSteps);
    t.Field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace engine
