#pragma once
// Shows a UI rectangle's layout values, and re-anchors it to a point at its own pivot inside the
// parent without moving or resizing it (so it keeps its place when the parent is resized).
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

class RectTransformInfoViewer : public engine::Script {
public:
    struct RectValueInfo {
        engine::Vector2 anchoredPosition;
        engine::Vector3 anchoredPosition3D;
        engine::Vector2 anchorMax;
        engine::Vector2 anchorMin;
        engine::Vector2 offsetMax;
        engine::Vector2 offsetMin;
        engine::Vector2 pivot;
        engine::Vector4 rect;  // x minimum, y minimum, width, height
        engine::Vector2 rectSize;
        engine::Vector2 sizeDelta;
        engine::Vector2 inParentAnchor;

        void GetValueInfo(const engine::RectTransform* item);

        static void Describe(engine::TypeBuilder<RectValueInfo>& t);
    };

    engine::Ref<engine::RectTransform> targetRect;
    RectValueInfo valueInfo;

    void Update() override;
    void Reset();
    void SetHorizontalToParentAnchor();
    void SetVerticalToParentAnchor();
    void SetAllAnchorToParentAnchor();

    static void SetToParentAnchorByAxis(engine::RectTransform* targetRect, engine::Vector2 inParentAnchor,
                                        engine::RectTransform::Axis axis);
    static void SetToParentAnchorBothAxis(engine::RectTransform* targetRect, engine::Vector2 inParentAnchor);
    // Where the item's pivot sits in its parent, 0..1 per axis; (0.5, 0.5) without a UI parent.
    static engine::Vector2 CaculateInParentAnchor(const engine::RectTransform* item);
    static float CaculateAnchorPosition(float currentPosition, float parentSizeValue, float contentAnchorMin,
                                        float contentAnchorMax, float contentPivot);

    static void Describe(engine::TypeBuilder<RectTransformInfoViewer>& t);

private:
    void Refresh();
};
