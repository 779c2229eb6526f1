#pragma once
// Aids for a scroll view: a "load more" event raised once when the player pulls the content past
// its end and holds it there, a scroll bar that fades out a few seconds after the last scroll,
// and static layout arithmetic (content sizes of list and grid layouts, the allowed range of the
// content's anchored position, the scroll axis of a view) that the idle auto-scroll uses too.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class LayoutGroup;
class ScrollRect;
}  // namespace engine

class ScrollRectAdjust : public engine::Script {
public:
    using Axis = engine::RectTransform::Axis;

    // The allowed range of a content's anchored position on one axis and the parts it is made of.
    struct PositionRange {
        engine::Vector2 range;  // minimum, maximum
        float freeMoveSizeOffset = 0.0f;
        float anchorPositionOffset = 0.0f;
        float pivotPositionOffset = 0.0f;
    };

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectRectTransform;
    engine::Ref<engine::RectTransform> contentRectTransform;
    bool hasSendEvent = false;
    engine::Event requestMoreContensEvent;  // "load more"
    bool inOutRangeState = false;
    float minOutRangeDuration = 0.5f;
    float currentOutRangeRangeTime = 0.0f;
    float minOutRangeOffset = 10.0f;
    engine::Vector2 scrollRectSize;
    engine::Vector2 contentSize;
    engine::Vector2 contentSizeOffset;
    engine::Vector2 contentHorizontalPositionRange;
    engine::Vector2 contentVerticalPositionRange;
    engine::Vector2 currentContentPosition;
    engine::Vector2 anchorPositionOffset;
    engine::Vector2 pivotPositionOffset;
    float autoHideFadeTime = 1.0f;
    float autoHideScrollInterval = 5.0f;
    float autoHideScrollIntervalTimeLeft = 0.0f;
    engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

    // The set-up when the component is attached: the view on this object and its rectangles.
    void FindReferences();
    void InvokeRequestMoreContensEvent();
    // Shows the bar fully again and restarts its countdown.
    void ResetAutoHideTimeLeft();
    // Measures the view and tells whether the content is pulled past its far end.
    bool CheckOutRange();

    void Update() override;

    static PositionRange GetPositionRange(float scrollRectSizeValue, float contentSizeValue,
                                          float contentAnchorMin, float contentAnchorMax, float contentPivot);
    static engine::Vector2 GetPositionRange(engine::RectTransform* scrollRect,
                                            engine::RectTransform* scrollContent, Axis axis);
    // With checkMinRange: whether the position lies more than maxOffset below the minimum; else
    // more than maxOffset above the maximum.
    static bool CheckAnchorPositionRange(PositionRange& out, float currentPosition, float maxOffset,
                                         bool checkMinRange, float scrollRectSizeValue,
                                         float contentSizeValue, float contentAnchorMin,
                                         float contentAnchorMax, float contentPivot);
    // The view's axis when exactly one way of scrolling is on; otherwise logged, and horizontal
    // when both are on, vertical when neither is.
    static Axis GetScrollRectDirectionAxis(engine::ScrollRect* scrollRect);
    static bool HasOneScrollAxis(const engine::ScrollRect* scrollRect);
    static float GetVectorAxisValue(Axis axis, engine::Vector2 vectorValue);
    static float GetElementSizeValue(Axis axis, const engine::LayoutElement* layoutElementPreset);
    static float GetPaddingValue(const engine::LayoutGroup* layoutGroup, Axis axis);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                  float layoutPadding);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace,
                                  float layoutPadding);
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset,
                                    engine::ScrollRect* scrollRect, float additionLayoutSize);
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset, Axis axis,
                                    engine::RectTransform* contentRect, float additionLayoutSize,
                                    engine::RectTransform* limitShowAreaRect);
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount,
                                            int singleLineElementCount);

    static void Describe(engine::TypeBuilder<ScrollRectAdjust>& t);
};
