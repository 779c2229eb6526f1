/*
 * Scrolls a content rectangle behind a view by changing its anchored position. The pointer
 * handlers move it at once and record the drag state; LateUpdate then does the work of the frame:
 * spring back, coasting, measuring the drag's speed, and telling scrollbars and listeners what
 * changed. UpdateBounds measures both rectangles in the view's local space, and CalculateOffset
 * reads those cached bounds, so they must be fresh before it is called. Scrollbar events come back
 * through the normalised position setters, with a flag that breaks the loop.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace engine {

namespace {
bool Left(const PointerEventData& e) { return e.button == PointerEventData::InputButton::Left; }
}  // namespace

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : rectTransform(); }

// Content corners are brought into the view's local space, so both rectangles can be compared
// directly. The caches are mutable because the const position getters refresh them too. With no
// view the old values stay.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect r = view->rect();
    viewBounds_ = Bounds(Vector3(r.center().x, r.center().y, 0.0f), Vector3(r.width, r.height, 0.0f));
    RectTransform* c = content.get();
    if (!c) {
        contentBounds_ = Bounds();
        return;
    }
    Matrix4x4 toView = view->worldToLocalMatrix();
    Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    contentBounds_.SetMinMax(lo, hi);
    // Content smaller than the view counts as view-sized, placed by its pivot, so short lists
    // rest where their pivot puts them instead of bouncing.
    Vector3 size = contentBounds_.size();
    Vector3 centre = contentBounds_.center;
    Vector2 pivot = c->pivot();
    Vector3 excess = viewBounds_.size() - size;
    // With a view 100 wide (-50 to 50), content 40 wide at its left edge and pivot.x 0, excess is
    // 60 and the centre moves from -30 to 0: the padded bounds equal the view, so there is nothing
    // to correct.
    if (excess.x > 0.0f) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0.0f) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(centre, size);
}

// Returns the shift that closes the gap between content and view if the content moved by delta.
// With a view from 0 to 100 and content from -10 to 190, a delta of 30 puts the left edge at 20,
// so the answer is -20. The 0.001 margin keeps rounding from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector3 lo = contentBounds_.min(), hi = contentBounds_.max();
    Vector3 viewLo = viewBounds_.min(), viewHi = viewBounds_.max();
    if (horizontal) {
        float minOffset = viewLo.x - (lo.x + delta.x);
        float maxOffset = viewHi.x - (hi.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = viewLo.y - (lo.y + delta.y);
        float maxOffset = viewHi.y - (hi.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Turns the distance past the end into a smaller one with the same sign, which approaches viewSize
// without reaching it: in a view of 100, a pull of 50 gives about 21.6 and a pull of 100 about
// 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A switched-off axis keeps its current position, so callers can compute both axes freely.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        // Later calculations in the same frame read the cached bounds, which would otherwise
        // describe the old place.
        UpdateBounds();
    }
}

// With 300 of content in a view of 100, 200 are hidden; a content edge 50 below the view's gives
// 50 / 200 = 0.25. The result is not clamped, so an overstretched view reads below 0 or above 1.
float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateBounds();
    float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
    float contentMin = contentBounds_.min()[axis], viewMin = viewBounds_.min()[axis];
    // Content that fits has nothing hidden to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

// Inverse of NormalizedOnAxis: with 200 hidden, 0.25 wants the content's lower edge 50 below the
// view's, and the anchored position shifts by the difference. It does not consult horizontal or
// vertical.
void ScrollRect::SetNormalizedPositionOnAxis(float v, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float wantedMin = viewBounds_.min()[axis] - v * hidden;
    Vector2 position = c->anchoredPosition();
    float target = position[axis] + wantedMin - contentBounds_.min()[axis];
    if (std::fabs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        c->SetAnchoredPosition(position);
        // Otherwise LateUpdate would let the content coast away from the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A press catches content that is still coasting, even if no drag follows.
    if (Left(eventData)) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!Left(eventData) || !IsActive() || !content) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    if (RectTransform* view = viewRect())
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, pointerStartLocalCursor_);
    // OnDrag works from these two start values, not from the previous event, so clamping and
    // resistance do not add up during a drag.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !Left(eventData) || !IsActive() || !content) return;
    RectTransform* view = viewRect();
    Vector2 cursor;
    if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, cursor)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This lands on the content's end; an elastic view then gives part of the pull back. Pulled 50
    // past the left end in a view of 100, offset is -50 and the content rests about 21.6 past the
    // end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past the end the content follows less and less: half the view away it barely moves.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // velocity_ stays as LateUpdate last measured it, which lets the content coast after release.
    if (Left(eventData)) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel down scrolls the content up.
    delta.y *= -1.0f;
    // A view that scrolls one way takes the stronger wheel axis: for vertical only, (3, 1) becomes
    // (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only a clamped view is held back at once; an elastic one may overshoot here and LateUpdate
    // springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A frame of zero length would divide by zero in the drag speed below.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // The spring runs whether or not inertia is on and starts from the present
                // velocity. Each axis picks its own branch, so one can spring while the other
                // coasts.
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                    float from = c->anchoredPosition()[axis];
                    position[axis] = Mathf::SmoothDamp(from, from + offset[axis], speed, smoothTime, Mathf::Infinity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // The power makes the slowdown independent of the frame rate: at 0.135, a
                    // speed of 1000 is about 367 after half a second. Speeds under 1 become 0 so
                    // the movement ends.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // prevPosition_ still holds the place from before this frame's move, so this must run
            // before the block below updates it. At dt 0.02 the blend takes 20% of the new speed,
            // which smooths out jerky pointer moves.
            Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
        }
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the listeners ran, so a move they make through this class does not count as
        // another change next frame.
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

// Overstretching shortens the handle: a view of 100 over 400 of content gives 0.25, and pulled 20
// past the end (100 - 20) / 400 = 0.2. The flag matters because a bar clamps and may snap its
// value; fed back, that would cancel the overstretch.
void ScrollRect::UpdateScrollbars(Vector2 offset) {
    updatingScrollbars_ = true;
    if (Scrollbar* bar = horizontalScrollbar.get()) {
        float size = contentBounds_.size().x;
        bar->SetSize(size > 0.0f ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / size) : 1.0f);
        bar->SetValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar.get()) {
        float size = contentBounds_.size().y;
        bar->SetSize(size > 0.0f ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / size) : 1.0f);
        bar->SetValue(verticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

// Unsubscribes from the bars remembered at the last call, since the public fields may point to
// others by now. A bar assigned while enabled is therefore picked up at the next OnEnable.
void ScrollRect::ListenToScrollbars(bool on) {
    if (Scrollbar* bar = listenedHorizontal_.get()) bar->onValueChanged.RemoveListener(horizontalListener_);
    if (Scrollbar* bar = listenedVertical_.get()) bar->onValueChanged.RemoveListener(verticalListener_);
    listenedHorizontal_.reset();
    listenedVertical_.reset();
    if (!on) return;
    // The bars move the content; our own updates of the bars must not move it back.
    if (Scrollbar* bar = horizontalScrollbar.get()) {
        horizontalListener_ = bar->onValueChanged.AddListener([this](float v) {
            if (!updatingScrollbars_) SetHorizontalNormalizedPosition(v);
        });
        listenedHorizontal_ = bar;
    }
    if (Scrollbar* bar = verticalScrollbar.get()) {
        verticalListener_ = bar->onValueChanged.AddListener([this](float v) {
            if (!updatingScrollbars_) SetVerticalNormalizedPosition(v);
        });
        listenedVertical_ = bar;
    }
}

void ScrollRect::OnEnable() { ListenToScrollbars(true); }

void ScrollRect::OnDisable() {
    // The listeners capture this, so they must not stay on the bars.
    ListenToScrollbars(false);
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Base<UIBehaviour>();
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movementType", &ScrollRect::movementType);
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
    t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    t.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    t.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    t.Field("onValueChanged", &ScrollRect::onValueChanged);
    t.Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace engine
