/*
 * Watches how far a scroll view's content is pulled past its far end, and supplies the layout
 * arithmetic for scroll views in general. Update fades the scrollbar, then has CheckOutRange
 * measure the view, and raises the request event once per pull that lasts long enough. The static
 * functions need no instance and can be called by other components. The position checks all rest
 * on the GetPositionRange overload that takes plain numbers. CaculateLayoutSize is more than a
 * calculation: it also resizes the content and may change a grid's cell size.
 */
#include "ui/scroll/ScrollRectAdjust.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

std::string SecondsSinceStartup() {
    return FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

int AxisIndex(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? 0 : 1;
}

RectTransform::Axis Other(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? RectTransform::Axis::Vertical
                                                   : RectTransform::Axis::Horizontal;
}

// A missing rect counts as size zero, so callers need no null check of their own.
Vector2 SizeOf(const RectTransform* rect) {
    if (!rect) return Vector2(0.0f, 0.0f);
    const engine::Rect r = rect->rect();
    return Vector2(r.width, r.height);
}

// Rounds up for a count of 0 or more: 7 elements at 3 per line give (7 + 3 - 1) / 3 = 3 lines. A
// divisor of 0 or less gives 0 and avoids the division.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

void ScrollRectAdjust::FindReferences() {
    scrollRect = GetComponent<engine::ScrollRect>();
    // The two rects are filled as a pair: if either is missing both are taken from the scroll
    // rect, replacing one that was set by hand.
    if (scrollRect && (!scrollRectRectTransform || !contentRectTransform)) {
        scrollRectRectTransform = dynamic_cast<RectTransform*>(scrollRect->transform());
        contentRectTransform = scrollRect->content;
    }
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // Marks the current pull as reported, so Update does not raise the event again until the
    // content has been back in range. A direct call from outside silences the automatic one in the
    // same way.
    hasSendEvent = true;
    requestMoreContensEvent.Invoke();
}

// Update leaves the scrollbar's alpha alone once this countdown has run out, so the bar reappears
// only after a new call.
void ScrollRectAdjust::ResetAutoHideTimeLeft() {
    autoHideScrollIntervalTimeLeft = autoHideScrollInterval;
}

bool ScrollRectAdjust::CheckOutRange() {
    // The sizes are refreshed even when a reference is missing; they then read as zero.
    scrollRectSize = SizeOf(scrollRectRectTransform.get());
    contentSize = SizeOf(contentRectTransform.get());
    contentSizeOffset = contentSize - scrollRectSize;
    if (!contentRectTransform || !scrollRect) return false;
    currentContentPosition = contentRectTransform->anchoredPosition();
    const RectTransform& content = *contentRectTransform;
    // Only the far end counts: past the right end the content lies left of its smallest
    // position, past the bottom end above its largest.
    auto check = [&](int axis, bool checkMin, Vector2& range) {
        // Besides giving the verdict, the lambda stores the axis's range and offsets in the
        // component.
        PositionRange r;
        const bool out = CheckAnchorPositionRange(
            r, currentContentPosition[axis], minOutRangeOffset, checkMin, scrollRectSize[axis],
            contentSize[axis], content.anchorMin()[axis], content.anchorMax()[axis], content.pivot()[axis]);
        range = r.range;
        anchorPositionOffset[axis] = r.anchorPositionOffset;
        pivotPositionOffset[axis] = r.pivotPositionOffset;
        return out;
    };
    // The results are combined without stopping at the first hit, so both scrolling axes get a
    // fresh range. An axis that does not scroll keeps its old one.
    bool outOfRange = false;
    if (scrollRect->horizontal) outOfRange |= check(0, true, contentHorizontalPositionRange);
    if (scrollRect->vertical) outOfRange |= check(1, false, contentVerticalPositionRange);
    return outOfRange;
}

void ScrollRectAdjust::Update() {
    // With an interval of 3 seconds and a fade time of 1, the bar stays opaque for 2 seconds and
    // then fades, at 0.25 left with alpha 0.25. The step that takes the countdown to zero or below
    // writes alpha 0, and after it this block no longer runs. With a fade time of 0 the bar
    // vanishes at once, without a division by zero.
    if (autoHideScrollbarCanvasGroup && autoHideScrollIntervalTimeLeft > 0.0f) {
        autoHideScrollIntervalTimeLeft -= engine::Time::unscaledDeltaTime;
        float alpha = 0.0f;
        if (autoHideScrollIntervalTimeLeft > autoHideFadeTime)
            alpha = 1.0f;
        else if (autoHideFadeTime > 0.0f)
            alpha = std::max(0.0f, autoHideScrollIntervalTimeLeft / autoHideFadeTime);
        autoHideScrollbarCanvasGroup->alpha = alpha;
    }
    // Tested only after the fade, which works without a scroll rect.
    if (!scrollRect) return;
    inOutRangeState = CheckOutRange();
    if (inOutRangeState) {
        // Unscaled time lets a pull count while the game is paused. The time must build up within
        // one pull, since returning into range sets it back to 0.
        currentOutRangeRangeTime += engine::Time::unscaledDeltaTime;
        if (currentOutRangeRangeTime > minOutRangeDuration && !hasSendEvent) InvokeRequestMoreContensEvent();
    } else {
        hasSendEvent = false;
        currentOutRangeRangeTime = 0.0f;
    }
}

ScrollRectAdjust::PositionRange ScrollRectAdjust::GetPositionRange(float scrollRectSizeValue,
                                                                   float contentSizeValue,
                                                                   float contentAnchorMin,
                                                                   float contentAnchorMax,
                                                                   float contentPivot) {
    PositionRange out;
    const float v = scrollRectSizeValue, c = contentSizeValue, p = contentPivot;
    // Content no larger than the view has no surplus, so both ends of its range fall on the
    // centre.
    out.freeMoveSizeOffset = std::max(0.0f, c - v);
    // For stretched anchors the reference point lies between the two, weighted by the pivot. This
    // is its distance from the middle of the view.
    out.anchorPositionOffset = ((0.5f - contentAnchorMax) * p + (0.5f - contentAnchorMin) * (1.0f - p)) * v;
    out.pivotPositionOffset = (p - 0.5f) * c;
    const float centre = out.anchorPositionOffset + out.pivotPositionOffset;
    // The surplus is shared equally to both sides of the position at which content and view are
    // centred on each other.
    out.range = Vector2(-out.freeMoveSizeOffset / 2.0f + centre, out.freeMoveSizeOffset / 2.0f + centre);
    return out;
}

Vector2 ScrollRectAdjust::GetPositionRange(RectTransform* scrollRect, RectTransform* scrollContent,
                                           Axis axis) {
    // The same (0, 0) is what EmptyTouchAutoActionDeal takes as not measured yet.
    if (!scrollRect || !scrollContent) return Vector2(0.0f, 0.0f);
    const int i = AxisIndex(axis);
    return GetPositionRange(SizeOf(scrollRect)[i], SizeOf(scrollContent)[i], scrollContent->anchorMin()[i],
                            scrollContent->anchorMax()[i], scrollContent->pivot()[i])
        .range;
}

// Tests one end only, chosen by checkMinRange, and always fills `out`. With a smallest position of
// -600 and an offset of 50, the content is out below -650; exactly -650 still counts as in range.
bool ScrollRectAdjust::CheckAnchorPositionRange(PositionRange& out, float currentPosition, float maxOffset,
                                                bool checkMinRange, float scrollRectSizeValue,
                                                float contentSizeValue, float contentAnchorMin,
                                                float contentAnchorMax, float contentPivot) {
    out = GetPositionRange(scrollRectSizeValue, contentSizeValue, contentAnchorMin, contentAnchorMax,
                           contentPivot);
    if (checkMinRange) return currentPosition < out.range.x - maxOffset;
    return currentPosition > out.range.y + maxOffset;
}

// True when exactly one direction is enabled; null, both and neither all give false.
bool ScrollRectAdjust::HasOneScrollAxis(const engine::ScrollRect* scrollRect) {
    return scrollRect && scrollRect->horizontal != scrollRect->vertical;
}

ScrollRectAdjust::Axis ScrollRectAdjust::GetScrollRectDirectionAxis(engine::ScrollRect* scrollRect) {
    if (!scrollRect) return Axis::Vertical;
    // When both or neither are enabled, the error is logged and an axis is still returned:
    // horizontal for both, vertical for neither.
    if (HasOneScrollAxis(scrollRect)) return scrollRect->horizontal ? Axis::Horizontal : Axis::Vertical;
    engine::LogError(scrollRect->gameObject()->name + "-> Unknow scroll Direction " + SecondsSinceStartup(),
                     scrollRect->gameObject());
    return scrollRect->horizontal ? Axis::Horizontal : Axis::Vertical;
}

float ScrollRectAdjust::GetVectorAxisValue(Axis axis, Vector2 vectorValue) {
    return axis == Axis::Horizontal ? vectorValue.x : vectorValue.y;
}

// Reads the minimum size of the preset, so element presets must have it set along the scroll axis.
float ScrollRectAdjust::GetElementSizeValue(Axis axis, const engine::LayoutElement* layoutElementPreset) {
    if (!layoutElementPreset) return 0.0f;
    return axis == Axis::Horizontal ? layoutElementPreset->minWidth : layoutElementPreset->minHeight;
}

float ScrollRectAdjust::GetPaddingValue(const engine::LayoutGroup* layoutGroup, Axis axis) {
    if (!layoutGroup) return 0.0f;
    return static_cast<float>(axis == Axis::Horizontal ? layoutGroup->padding.horizontal()
                                                       : layoutGroup->padding.vertical());
}

int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                         float layoutPadding) {
    // Elements have one gap fewer than their number, so one extra gap is added to the room before
    // dividing. With 320 of room, padding 20, elements of 90 and gaps of 10, (320 - 20 + 10) / 100
    // = 3.1 gives 3. The result can be 0 or even negative when the padding eats up the room, so
    // callers must set their own minimum.
    const float step = elementSize + elementSpace;
    if (step <= 0.0f) return 0;
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

// The reverse of GetMaxElementCount: 3 elements of 90 with gaps of 10 and padding 20 need 270 + 20
// + 20 = 310. Expects at least one element, as it counts one gap fewer than elements.
float ScrollRectAdjust::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace,
                                         float layoutPadding) {
    return static_cast<float>(elementCount) * elementSize +
           static_cast<float>(elementCount - 1) * elementSpace + layoutPadding;
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset,
                                           engine::ScrollRect* scrollRect, float additionLayoutSize) {
    if (!scrollRect) return 0.0f;
    const Axis axis = GetScrollRectDirectionAxis(scrollRect);
    // A view that scrolls both ways or not at all has had its error logged by the line above; it
    // gets 0 and its content is not resized.
    if (!HasOneScrollAxis(scrollRect)) return 0.0f;
    // The scroll rect's own transform serves as the lower limit, so the content never becomes
    // shorter than the view.
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, axis, scrollRect->content.get(),
                              additionLayoutSize, dynamic_cast<RectTransform*>(scrollRect->transform()));
}

// Computes the length needed along `axis`, applies it to contentRect if there is one, and returns
// it. The error exits return 0 before anything is resized.
float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset, Axis axis,
                                           RectTransform* contentRect, float additionLayoutSize,
                                           RectTransform* limitShowAreaRect) {
    if (!layoutGroup) {
        engine::LogError("target layoutGroup is null.  " + SecondsSinceStartup());
        return 0.0f;
    }
    const int along = AxisIndex(axis);
    const int across = 1 - along;
    float result = 0.0f;
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup)) {
        // The preset is optional for a grid. If given, it overwrites the grid's cell size for
        // good; otherwise the grid's own cell size counts.
        if (layoutElementPreset)
            grid->cellSize = Vector2(layoutElementPreset->minWidth, layoutElementPreset->minHeight);
        const Vector2 cell = grid->cellSize;
        // Cells per line depend on the grid's current extent across the scroll direction, so that
        // extent must be settled before this call.
        const int perLine =
            GetMaxElementCount(SizeOf(dynamic_cast<RectTransform*>(grid->transform()))[across], cell[across],
                               grid->spacing[across], GetPaddingValue(grid, Other(axis)));
        // A grid too narrow for one cell still shows one per line.
        const int lines = CeilDiv(elementCount, std::max(1, perLine));
        // Seven elements at 3 per line make 3 lines; with cells of 90, gaps of 10 and padding 20
        // that is 20 + 270 + 20 = 310. The maximum keeps an empty grid from subtracting a gap.
        result = GetPaddingValue(grid, axis) + additionLayoutSize + cell[along] * static_cast<float>(lines) +
                 grid->spacing[along] * static_cast<float>(std::max(0, lines - 1));
    } else {
        // Unlike a grid, a list has no cell size to fall back on, so here the preset is required.
        if (!layoutElementPreset) {
            engine::LogError("target layoutElementPreset is null.  " + SecondsSinceStartup());
            return 0.0f;
        }
        float spacing = 0.0f;
        if (auto* list = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layoutGroup))
            spacing = list->spacing;
        // Five elements of 80 with gaps of 10 and padding 20 give 20 + 400 + 40 = 460. A layout
        // group that is neither grid nor list counts with no gaps.
        result = GetPaddingValue(layoutGroup, axis) + additionLayoutSize +
                 (GetElementSizeValue(axis, layoutElementPreset) * static_cast<float>(elementCount) +
                  spacing * static_cast<float>(elementCount - 1));
    }
    // Raises a short result to the visible length: 460 in a view of 600 becomes 600, and that is
    // also the value returned.
    if (limitShowAreaRect) result = std::max(result, SizeOf(limitShowAreaRect)[along]);
    if (contentRect) contentRect->SetSizeWithCurrentAnchors(axis, result);
    return result;
}

float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount,
                                                   int singleLineElementCount) {
    const int lines = CeilDiv(totalElementCount, singleLineElementCount);
    // No elements, or a line size of 0 or less, means no lines; leaving here avoids dividing by
    // zero below.
    if (lines <= 0) return 0.0f;
    const int line = CeilDiv(elementIndex + 1, singleLineElementCount);
    const int shown = line < lines / 2 ? line - 1 : line;
    return std::clamp(static_cast<float>(shown) / static_cast<float>(lines), 0.0f, 1.0f);
}

// Only references and settings are registered; the measured sizes, ranges and timers are worked
// out anew at run time.
void ScrollRectAdjust::Describe(engine::TypeBuilder<ScrollRectAdjust>& t) {
    t.Base<engine::Script>();
    t.Field("scrollRect", &ScrollRectAdjust::scrollRect);
    t.Field("scrollRectRectTransform", &ScrollRectAdjust::scrollRectRectTransform);
    t.Field("contentRectTransform", &ScrollRectAdjust::contentRectTransform);
    t.Field("requestMoreContensEvent", &ScrollRectAdjust::requestMoreContensEvent);
    t.Field("minOutRangeDuration", &ScrollRectAdjust::minOutRangeDuration);
    t.Field("minOutRangeOffset", &ScrollRectAdjust::minOutRangeOffset);
    t.Field("autoHideFadeTime", &ScrollRectAdjust::autoHideFadeTime);
    t.Field("autoHideScrollInterval", &ScrollRectAdjust::autoHideScrollInterval);
    t.Field("autoHideScrollbarCanvasGroup", &ScrollRectAdjust::autoHideScrollbarCanvasGroup);
    t.Method("InvokeRequestMoreContensEvent", &ScrollRectAdjust::InvokeRequestMoreContensEvent);
    t.Method("ResetAutoHideTimeLeft", &ScrollRectAdjust::ResetAutoHideTimeLeft);
}
