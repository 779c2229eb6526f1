#pragma once
// A Transform laid out as a rectangle inside its parent's rectangle: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect), an anchored position (pivot relative to the
// anchor reference point) and a size delta (size beyond the anchored span).
//
// The anchored position is what is kept when the parent rect changes, or when the object is
// re-parented without keeping its world position. Setting localPosition (or the world position)
// moves the rect, and the anchored position follows.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    // Keeps the anchored position, so the rect moves around the new pivot.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(const Vector3& v);

    // Edges of the rect relative to the anchors' corners (lower-left and upper-right).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rect in local space: the pivot is at the origin. Kept until the rect may have changed.
    Rect rect() const;
    // worldToLocalMatrix, kept until the world pose changes (pointer hit tests every frame).
    const Matrix4x4& worldToLocalCached() const;
    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Gives the rect this size on one axis without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one parent edge, `inset` from it, with this size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's RectTransform; null under a plain Transform (which counts as a zero rect).
    RectTransform* parentRect() const;

    // Renewed by every change of any rect transform's pose or rect: a cache of screen rects made
    // under one value holds while the value stays (what moves above the top rect transforms is
    // the cache's own to check).
    static unsigned long long layoutGeneration() { return layoutGeneration_; }

    static void Describe(TypeBuilder<RectTransform>& t);

protected:
    void OnTransformChanged() override;

private:
    // Until first used, localPosition (copied from the replaced Transform) is the truth.
    void EnsureSynced() const;
    void DeriveAnchoredPosition() const;
    Vector2 AnchorReference() const;  // where the anchored position is measured from, parent space
    void ApplyPosition();
    // After anchors, size or pivot changed: place self and let the children follow.
    void RectChanged();
    void ParentRectChanged();
    void NotifySizeIfChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    mutable Vector3 lastApplied_{0.0f, 0.0f, 0.0f};
    mutable Vector2 lastSize_{0.0f, 0.0f};
    mutable bool synced_ = false;
    bool applying_ = false;
    // A replaced parent transform is a new allocation, so the pointer tells when to look again.
    mutable Transform* cachedParent_ = nullptr;
    mutable RectTransform* cachedParentRect_ = nullptr;

    // Renewed whenever anchors, pivot, size, parent or the parent's size may have changed.
    void RenewRectStamp();
    static inline unsigned long long layoutGeneration_ = 1;
    unsigned long long rectStamp_ = 1;
    struct RectCache {
        unsigned long long stamp = 0, parentStamp = 0;
        const RectTransform* parent = nullptr;
        Rect rect;
    };
    mutable RectCache rectCache_;
    mutable unsigned long long inverseStamp_ = 0;
    mutable bool inverseKnown_ = false;
    mutable Matrix4x4 inverse_;
};

}  // namespace engine
