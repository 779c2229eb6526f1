/*
 * Replaces a scroll bar's visible handle with a copy that either follows the bar's value or drives
 * it. Start hides the original handle and makes the touch area and the copy; from then on Update
 * sizes the copy each frame and passes the position one way or the other, depending on drag. The
 * pointer handlers write no bar value themselves: they move and clamp the copy, and the next
 * Update while held turns its position into a value. Positions are measured from the bar's centre,
 * which is why both clones are anchored there.
 */
#include "ui/scroll/ScrollbarAdjust.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace {

using engine::RectTransform;
using engine::Scrollbar;
using engine::Vector2;

void Centre(RectTransform* rect) {
    rect->SetAnchorMin(Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Vector2(0.5f, 0.5f));
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetLocalRotation(engine::Quaternion::identity());
    rect->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

// The copy becomes a sibling of the source, in the same parent space. Null when the instantiation
// gives nothing or the copy has no RectTransform.
RectTransform* CloneUnder(RectTransform* source) {
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), source->parent(), false);
    return copy ? dynamic_cast<RectTransform*>(copy->transform()) : nullptr;
}

}  // namespace

void ScrollbarAdjust::FindReferences() {
    scrollbar = GetComponent<Scrollbar>();
    if (!scrollbar) return;
    // A bar without a handle leaves an already assigned handle in place.
    if (scrollbar->handleRect) handle = scrollbar->handleRect;
    scrollBarRect = dynamic_cast<RectTransform*>(scrollbar->transform());
}

bool ScrollbarAdjust::Vertical() const {
    return scrollbar && scrollbar->axis() == 1;
}

float ScrollbarAdjust::HandleSize() const {
    return scrollbar ? scrollbar->size() : 0.0f;
}

// The distance of the handle's centre from the bar's centre, as a share of the bar's length. With
// handle size 0.2 and value 1 it is 0.5 * 0.8 = 0.4: on a bar 200 long that is 80, and half the
// handle (20) reaches the end at 100.
float ScrollbarAdjust::OffsetPercent() const {
    return scrollbar ? (scrollbar->value() - 0.5f) * (1.0f - HandleSize()) : 0.0f;
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    const float free = 1.0f - HandleSize();
    // A handle that fills the bar (or a bar of no length) has nowhere to go: the value stays.
    if (free <= 0.0f || length == 0.0f) return scrollbar ? scrollbar->value() : 0.5f;
    // The inverse of OffsetPercent: 80 / 200 / 0.8 + 0.5 gives back 1.
    return offset / length / free + 0.5f;
}

float ScrollbarAdjust::MaxOffsetValue() const {
    return (1.0f - HandleSize()) * 0.5f;
}

// Keeps the copy within the bar along its axis and sets the other coordinate to 0, so a pointer
// beside the bar cannot pull it sideways. std::clamp needs -limit <= limit, which holds while the
// handle size is at most 1.
void ScrollbarAdjust::ClampHandle() {
    if (!targetCloneHandle || !scrollBarRect) return;
    Vector2 at = targetCloneHandle->anchoredPosition();
    const engine::Rect bar = scrollBarRect->rect();
    if (Vertical()) {
        const float limit = bar.height * MaxOffsetValue();
        at = Vector2(0.0f, std::clamp(at.y, -limit, limit));
    } else {
        const float limit = bar.width * MaxOffsetValue();
        at = Vector2(std::clamp(at.x, -limit, limit), 0.0f);
    }
    targetCloneHandle->SetAnchoredPosition(at);
}

// Callers must have checked targetCloneHandle and scrollBarRect. Centring comes first because the
// size delta equals the real size when both anchors share one point. Update repeats this, so the
// copy follows changes of the bar's rectangle and handle size.
void ScrollbarAdjust::LayOutCopy() {
    Centre(targetCloneHandle.get());
    const engine::Rect bar = scrollBarRect->rect();
    if (Vertical())
        targetCloneHandle->SetSizeDelta(Vector2(bar.width, bar.height * HandleSize()));
    else
        targetCloneHandle->SetSizeDelta(Vector2(bar.width * HandleSize(), bar.height));
}

void ScrollbarAdjust::Start() {
    if (!handle || !scrollbar || !scrollBarRect) return;
    // Switched off before the cloning below, so the clones are made from a disabled image and have
    // to enable their own.
    if (auto* image = handle->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
    const engine::Rect bar = scrollBarRect->rect();

    // An area or copy that is already assigned is kept and just laid out.
    if (!expandArea) {
        expandArea = CloneUnder(handle.get());
        if (expandArea) {
            expandArea->gameObject()->name = kExpandAreaName;
            if (auto* image = expandArea->gameObject()->GetComponent<engine::Image>()) {
                image->SetEnabled(true);
                image->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
            }
        }
    }
    if (expandArea) {
        Centre(expandArea.get());
        expandArea->SetAnchoredPosition(Vector2(0.0f, 0.0f));
        // Widened across the bar and not along it: a vertical bar 20 wide with the value 3 gets an
        // area 60 wide and as long as the bar.
        if (Vertical())
            expandArea->SetSizeDelta(Vector2(bar.width * expandScrollBarAreaValue, bar.height));
        else
            expandArea->SetSizeDelta(Vector2(bar.width, bar.height * expandScrollBarAreaValue));
    }

    if (!targetCloneHandle) {
        targetCloneHandle = CloneUnder(handle.get());
        if (targetCloneHandle) {
            if (auto* image = targetCloneHandle->gameObject()->GetComponent<engine::Image>()) {
                image->SetEnabled(true);
                // The original image is off, so the bar's state colours have to go to the copy.
                scrollbar->targetGraphic = image;
            }
        }
    }
    if (targetCloneHandle) LayOutCopy();
}

void ScrollbarAdjust::Update() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) {
        SetEnabled(false);
        return;
    }
    LayOutCopy();
    const engine::Rect bar = scrollBarRect->rect();
    const float length = Vertical() ? bar.height : bar.width;
    const Scrollbar::Direction direction = scrollbar->direction;
    Vector2 at = targetCloneHandle->anchoredPosition();
    // One side leads at a time: with the finger off, the value places the copy; while held, the
    // copy sets the value. Doing the first during a drag would pull the copy away from the finger.
    if (!drag) {
        const float offset = OffsetPercent() * length;
        switch (direction) {
            case Scrollbar::Direction::BottomToTop:
                at.y = offset;
                break;
            case Scrollbar::Direction::TopToBottom:
                // y grows upwards while this bar's value grows downwards, hence the sign. Value
                // 0.75 with handle size 0.2 and length 200 is an offset of 40, so y is -40; the
                // drag branch negates it again and returns to 0.75.
                at.y = -offset;
                break;
            case Scrollbar::Direction::LeftToRight:
                at.x = offset;
                break;
            case Scrollbar::Direction::RightToLeft:
                at.x = -offset;
                break;
        }
        targetCloneHandle->SetAnchoredPosition(at);
    } else {
        float offset = 0.0f;
        switch (direction) {
            case Scrollbar::Direction::BottomToTop:
                offset = at.y;
                break;
            case Scrollbar::Direction::TopToBottom:
                offset = -at.y;
                break;
            case Scrollbar::Direction::LeftToRight:
                offset = at.x;
                break;
            case Scrollbar::Direction::RightToLeft:
                offset = -at.x;
                break;
        }
        scrollbar->SetValue(OffsetValue(offset, length));
    }
    targetAnchorPosition = targetCloneHandle->anchoredPosition();
}

// Takes the pointer position directly as a world position. This can leave the bar, so the handlers
// call ClampHandle right after it.
void ScrollbarAdjust::MoveCopyTo(const engine::PointerEventData& eventData) {
    if (targetCloneHandle)
        targetCloneHandle->SetPosition(engine::Vector3(eventData.position.x, eventData.position.y, 0.0f));
}

void ScrollbarAdjust::OnPointerDown(engine::PointerEventData& eventData) {
    // Set at the press, not at the first drag, so a press on the bar already moves the value at
    // the next Update.
    drag = true;
    MoveCopyTo(eventData);
    ClampHandle();
}

void ScrollbarAdjust::OnDrag(engine::PointerEventData& eventData) {
    MoveCopyTo(eventData);
    ClampHandle();
}

void ScrollbarAdjust::OnEndDrag(engine::PointerEventData& eventData) {
    MoveCopyTo(eventData);
    ClampHandle();
}

void ScrollbarAdjust::OnPointerUp(engine::PointerEventData& eventData) {
    MoveCopyTo(eventData);
    // From the next Update on, the bar's value places the copy again.
    drag = false;
    ClampHandle();
}

void ScrollbarAdjust::Describe(engine::TypeBuilder<ScrollbarAdjust>& t) {
    t.Base<engine::Script>();
    t.Field("scrollbar", &ScrollbarAdjust::scrollbar);
    t.Field("scrollRect", &ScrollbarAdjust::scrollRect);
    t.Field("scrollBarRect", &ScrollbarAdjust::scrollBarRect);
    t.Field("handle", &ScrollbarAdjust::handle);
    t.Field("targetCloneHandle", &ScrollbarAdjust::targetCloneHandle);
    t.Field("expandArea", &ScrollbarAdjust::expandArea);
    t.Field("expandScrollBarAreaValue", &ScrollbarAdjust::expandScrollBarAreaValue);
    t.Method("ClampHandle", &ScrollbarAdjust::ClampHandle);
    t.Method("UpDateScrollRect", &ScrollbarAdjust::UpDateScrollRect);
}
