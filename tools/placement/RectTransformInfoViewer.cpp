/*
 * Copies a rectangle's layout into valueInfo each frame and converts its anchors on request.
 * Refresh fills valueInfo, including the pivot's place in the parent as a fraction. The three
 * setters refresh, then pass that fraction to the static helpers, which collapse the anchors onto
 * it, zero the anchored position and put the size back. valueInfo is not updated after a setter,
 * so it shows the earlier layout until the next Refresh.
 */
#include "tools/placement/RectTransformInfoViewer.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

using engine::RectTransform;
using engine::Vector2;

// A null item leaves the previous values in place.
void RectTransformInfoViewer::RectValueInfo::GetValueInfo(const RectTransform* item) {
    if (!item) return;
    anchoredPosition = item->anchoredPosition();
    anchoredPosition3D = item->anchoredPosition3D();
    anchorMax = item->anchorMax();
    anchorMin = item->anchorMin();
    offsetMax = item->offsetMax();
    offsetMin = item->offsetMin();
    pivot = item->pivot();
    const engine::Rect r = item->rect();
    rect = engine::Vector4(r.x, r.y, r.width, r.height);
    rectSize = Vector2(r.width, r.height);
    sizeDelta = item->sizeDelta();
    inParentAnchor = CaculateInParentAnchor(item);
}

void RectTransformInfoViewer::Update() {
    Refresh();
}

void RectTransformInfoViewer::Refresh() {
    if (targetRect) valueInfo.GetValueInfo(targetRect.get());
}

// The cast gives null on an object whose transform is not a RectTransform; Refresh then does
// nothing and the setters log an error.
void RectTransformInfoViewer::Reset() {
    targetRect = dynamic_cast<RectTransform*>(transform());
}

// The values refresh every frame; refreshing first gives a tool run the same values a click
// after a frame would see.
void RectTransformInfoViewer::SetHorizontalToParentAnchor() {
    Refresh();
    SetToParentAnchorByAxis(targetRect.get(), valueInfo.inParentAnchor, RectTransform::Axis::Horizontal);
}

void RectTransformInfoViewer::SetVerticalToParentAnchor() {
    Refresh();
    SetToParentAnchorByAxis(targetRect.get(), valueInfo.inParentAnchor, RectTransform::Axis::Vertical);
}

void RectTransformInfoViewer::SetAllAnchorToParentAnchor() {
    Refresh();
    SetToParentAnchorBothAxis(targetRect.get(), valueInfo.inParentAnchor);
}

void RectTransformInfoViewer::SetToParentAnchorByAxis(RectTransform* rect, Vector2 inParentAnchor,
                                                      RectTransform::Axis axis) {
    if (!rect) {
        engine::LogError("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    const bool horizontal = axis == RectTransform::Axis::Horizontal;
    // Read before the anchors change, because the last call below has to restore this size.
    const float size = horizontal ? rect->rect().width : rect->rect().height;
    // Anchors and position are read whole, so the other axis is written back with its own values.
    Vector2 amin = rect->anchorMin(), amax = rect->anchorMax(), pos = rect->anchoredPosition();
    if (horizontal) {
        amin.x = amax.x = inParentAnchor.x;
        // The anchor point now lies at the pivot itself, so the distance between them is zero.
        pos.x = 0.0f;
    } else {
        amin.y = amax.y = inParentAnchor.y;
        pos.y = 0.0f;
    }
    rect->SetAnchorMin(amin);
    rect->SetAnchorMax(amax);
    rect->SetAnchoredPosition(pos);
    // Comes after the anchors are set, since the size is applied against the anchors current at
    // that moment.
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void RectTransformInfoViewer::SetToParentAnchorBothAxis(RectTransform* rect, Vector2 inParentAnchor) {
    if (!rect) {
        engine::LogError("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    // Holds both sizes from before either anchor moves.
    const engine::Rect before = rect->rect();
    rect->SetAnchorMin(inParentAnchor);
    rect->SetAnchorMax(inParentAnchor);
    rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, before.width);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, before.height);
}

// Each axis is solved alone, with the parent's extent on that axis; a null item also gets the
// centre.
Vector2 RectTransformInfoViewer::CaculateInParentAnchor(const RectTransform* item) {
    const RectTransform* parent = item ? item->parentRect() : nullptr;
    if (!parent) return {0.5f, 0.5f};
    const engine::Rect p = parent->rect();
    const Vector2 pos = item->anchoredPosition(), amin = item->anchorMin(), amax = item->anchorMax(),
                  pivot = item->pivot();
    return {CaculateAnchorPosition(pos.x, p.width, amin.x, amax.x, pivot.x),
            CaculateAnchorPosition(pos.y, p.height, amin.y, amax.y, pivot.y)};
}

// Turns an anchored position into a fraction of the parent's extent. The arithmetic comes down to
// p / size plus the anchor reference amin * (1 - pivot) + amax * pivot. The result is not clamped:
// a pivot beyond the parent's edge gives less than 0 or more than 1.
float RectTransformInfoViewer::CaculateAnchorPosition(float p, float size, float amin, float amax,
                                                      float pivot) {
    // A parent without extent has no fraction to give.
    if (std::fabs(size) <= std::numeric_limits<float>::min()) return 0.5f;
    // The anchored position at which the pivot would sit on the parent's centre.
    const float k = ((0.5f - amax) * pivot + (0.5f - amin) * (1.0f - pivot)) * size;
    // The same for the parent's low edge, half an extent further down.
    const float a = k - size * 0.5f;
    // With size 200, p 50, and both anchors and the pivot at 0.5, k is 0 and a is -100, so the
    // result is 150 / 200 = 0.75.
    return (p - a) / (size * 0.5f + k - a);
}

void RectTransformInfoViewer::RectValueInfo::Describe(engine::TypeBuilder<RectValueInfo>& t) {
    t.Field("anchoredPosition", &RectValueInfo::anchoredPosition);
    t.Field("anchoredPosition3D", &RectValueInfo::anchoredPosition3D);
    t.Field("anchorMax", &RectValueInfo::anchorMax);
    t.Field("anchorMin", &RectValueInfo::anchorMin);
    t.Field("offsetMax", &RectValueInfo::offsetMax);
    t.Field("offsetMin", &RectValueInfo::offsetMin);
    t.Field("pivot", &RectValueInfo::pivot);
    t.Field("rect", &RectValueInfo::rect);
    t.Field("rectSize", &RectValueInfo::rectSize);
    t.Field("sizeDelta", &RectValueInfo::sizeDelta);
    t.Field("inParentAnchor", &RectValueInfo::inParentAnchor);
}

void RectTransformInfoViewer::Describe(engine::TypeBuilder<RectTransformInfoViewer>& t) {
    t.Base<engine::Script>();
    t.Field("targetRect", &RectTransformInfoViewer::targetRect);
    t.Field("valueInfo", &RectTransformInfoViewer::valueInfo);
    t.Method("Reset", &RectTransformInfoViewer::Reset);
    t.Method("SetHorizontalToParentAnchor", &RectTransformInfoViewer::SetHorizontalToParentAnchor);
    t.Method("SetVerticalToParentAnchor", &RectTransformInfoViewer::SetVerticalToParentAnchor);
    t.Method("SetAllAnchorToParentAnchor", &RectTransformInfoViewer::SetAllAnchorToParentAnchor);
}
