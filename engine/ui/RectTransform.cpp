/*
 * Turns anchors, pivot, size delta and anchored position into a rect and a local position, and
 * keeps them in step with the plain transform. Setters that affect the rect end in RectChanged,
 * which renews the stamp, writes the local position and passes the change to UI components and
 * child rects. Moves from outside arrive at OnTransformChanged, which works back to the anchored
 * position. Sizes are computed on demand from the parent's and cached by stamp, so the stamp must
 * be renewed before the size is read again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

namespace {
// Exact comparison: the point is to notice whether anyone but us wrote the position.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    // The cast is repeated only when the parent pointer differs; a parent that is no rect
    // transform is remembered as null.
    if (p != cachedParent_) {
        cachedParent_ = p;
        cachedParentRect_ = ComponentCast<RectTransform>(p);
    }
    return cachedParentRect_;
}

void RectTransform::RenewRectStamp() {
    // One counter serves all rect transforms, so two of them never get the same new stamp.
    static unsigned long long last = 1;
    rectStamp_ = ++last;
    ++layoutGeneration_;
}

Rect RectTransform::rect() const {
    RectTransform* p = parentRect();
    // The parent's stamp too, so a size change that reached no notification still shows.
    const unsigned long long parentStamp = p ? p->rectStamp_ : 0;
    RectCache& c = rectCache_;
    if (c.stamp == rectStamp_ && c.parent == p && c.parentStamp == parentStamp) return c.rect;
    Vector2 parentSize = p ? p->rect().size() : Vector2::zero();
    // The size is the anchors' share of the parent plus sizeDelta, and the rect has the pivot at
    // its origin. In a parent 200 wide, anchors 0 to 1 with delta -20 and pivot 0.5 give width 180
    // and xMin -90.
    Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
    c = {rectStamp_, parentStamp, p, Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y)};
    return c.rect;
}

const Matrix4x4& RectTransform::worldToLocalCached() const {
    const unsigned long long stamp = changeStamp();
    // inverseKnown_ covers the first call, when there is no earlier stamp to compare with.
    if (!inverseKnown_ || inverseStamp_ != stamp) {
        inverse_ = worldToLocalMatrix();
        inverseStamp_ = stamp;
        inverseKnown_ = true;
    }
    return inverse_;
}

// The point in the parent's local space where the pivot sits at anchored position zero. A parent
// spanning -100 to 100 with anchors 0 to 1 and pivot 0.25 gives -50. Without a parent rect it is
// zero, so anchored and local position agree.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return Vector2::zero();
    Rect pr = p->rect();
    Vector2 lo = pr.min() + Vector2::Scale(anchorMin_, pr.size());
    Vector2 hi = pr.min() + Vector2::Scale(anchorMax_, pr.size());
    return lo + Vector2::Scale(hi - lo, pivot_);
}

// The first use reads the anchored position off the local position. Setters call this before they
// change a field, so that reading is made against the old anchors and pivot.
void RectTransform::EnsureSynced() const {
    if (synced_) return;
    synced_ = true;
    DeriveAnchoredPosition();
    lastSize_ = rect().size();
}

void RectTransform::DeriveAnchoredPosition() const {
    Vector3 lp = localPosition();
    anchoredPosition_ = Vector2(lp.x, lp.y) - AnchorReference();
    lastApplied_ = lp;
}

// The reverse of DeriveAnchoredPosition; z is left as it is.
void RectTransform::ApplyPosition() {
    EnsureSynced();
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 target(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z);
    if (!Same(target, lp)) {
        // Marks the write as our own, or OnTransformChanged would handle it like a move from
        // outside.
        applying_ = true;
        Transform::SetLocalPosition(target);
        applying_ = false;
    }
    // Read back from the transform, since OnTransformChanged later compares it exactly.
    lastApplied_ = localPosition();
}

void RectTransform::NotifySizeIfChanged() {
    Vector2 size = rect().size();
    if (Same(size, lastSize_)) return;
    // Stored before the callbacks, so a nested call that finds the same size returns at once.
    lastSize_ = size;
    if (GameObject* g = gameObject())
        for (size_t i = 0; i < g->componentCount(); ++i)
            if (auto* ui = ComponentCast<UIBehaviour>(g->componentAt(i))) ui->OnRectTransformDimensionsChange();
    for (Transform* c : children())
        if (auto* child = ComponentCast<RectTransform>(c)) child->ParentRectChanged();
}

void RectTransform::RectChanged() {
    // Must come first: ApplyPosition and the size check would otherwise risk reading the old
    // cached rect.
    RenewRectStamp();
    ApplyPosition();
    // Kept to tell whether NotifySizeIfChanged has already reached the children, so they are not
    // told twice.
    Vector2 before = lastSize_;
    NotifySizeIfChanged();
    // A new pivot moves the rect's corners under the children even when the size stays.
    if (Same(before, lastSize_))
        for (Transform* c : children())
            if (auto* child = ComponentCast<RectTransform>(c)) child->ParentRectChanged();
}

void RectTransform::ParentRectChanged() {
    RenewRectStamp();
    EnsureSynced();
    ApplyPosition();
    NotifySizeIfChanged();
}

// Decides which side leads after a pose change. If the local position differs from the last one
// applied, it was moved from outside and the anchored position follows; if it is the same, the
// anchored position leads and the local one is recomputed.
void RectTransform::OnTransformChanged() {
    ++layoutGeneration_;  // every pose change of a rect transform passes here, its own applies too
    if (applying_) return;
    RenewRectStamp();  // a new parent may bring a new parent size
    if (!synced_)
        EnsureSynced();
    else if (!Same(localPosition(), lastApplied_))
        DeriveAnchoredPosition();  // moved through localPosition or the world position
    else
        ApplyPosition();  // new parent, or rotation/scale: the anchored position holds
    NotifySizeIfChanged();
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureSynced();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition().z);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    EnsureSynced();
    // An unchanged value ends here, with no new stamp and no notifications. Otherwise the anchored
    // position is kept, so the object may move in its parent.
    if (Same(v, anchorMin_)) return;
    anchorMin_ = v;
    RectChanged();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    EnsureSynced();
    if (Same(v, anchorMax_)) return;
    anchorMax_ = v;
    RectChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    EnsureSynced();
    if (Same(v, pivot_)) return;
    pivot_ = v;
    RectChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    EnsureSynced();
    if (Same(v, sizeDelta_)) return;
    sizeDelta_ = v;
    RectChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureSynced();
    if (Same(v, anchoredPosition_)) return;
    anchoredPosition_ = v;
    // Only the place changes, not the rect, so no new stamp is needed here.
    ApplyPosition();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    SetAnchoredPosition(Vector2(v.x, v.y));
    Vector3 lp = localPosition();
    if (lp.z == v.z) return;
    applying_ = true;
    Transform::SetLocalPosition(Vector3(lp.x, lp.y, v.z));
    applying_ = false;
    // Without this the z written here would later look like a move from outside.
    lastApplied_ = localPosition();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // offsetMin() also syncs, which must happen before the fields below are changed.
    Vector2 d = v - offsetMin();
    if (Same(d, Vector2::zero())) return;
    sizeDelta_ -= d;
    // Moves the lower corner and leaves the upper one in place. With size delta 100, pivot 0.5 and
    // anchored position 0, going from -50 to -30 gives delta 80 and position 10, so offsetMax
    // stays 50.
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    RectChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    if (Same(d, Vector2::zero())) return;
    sizeDelta_ += d;
    // The mirror case: shifting by the pivot's share keeps offsetMin where it was.
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    RectChanged();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // Bottom-left, top-left, top-right, bottom-right; GetWorldCorners keeps this order.
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    RectTransform* p = parentRect();
    Vector2 parentSize = p ? p->rect().size() : Vector2::zero();
    Vector2 delta = sizeDelta_;
    // Solves the size formula of rect() for the delta on one axis: 150 wide in a parent of 200
    // with anchors 0 to 1 needs -50.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    EnsureSynced();
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 lo = anchorMin_, hi = anchorMax_, delta = sizeDelta_, position = anchoredPosition_;
    lo[i] = anchor;
    hi[i] = anchor;
    delta[i] = size;
    // Both anchors sit on the chosen edge, so the size no longer follows the parent. For the right
    // edge with inset 10, size 50 and pivot 0.5 this is -10 - 25 = -35, which puts the rect's
    // right side 10 inside the parent.
    position[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    if (Same(lo, anchorMin_) && Same(hi, anchorMax_) && Same(delta, sizeDelta_) && Same(position, anchoredPosition_))
        return;
    // The fields are set together and followed by a single RectChanged, so nobody is notified of a
    // half-made rect.
    anchorMin_ = lo;
    anchorMax_ = hi;
    sizeDelta_ = delta;
    anchoredPosition_ = position;
    RectChanged();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    // Given as properties with setters, so a write through them also updates stamps, position and
    // children.
    t.Base<Transform>();
    t.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    t.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    t.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    t.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    t.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    t.Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin);
    t.Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
}

}  // namespace engine
