/*
 * Counts down to an automatic step of a list and refills the countdown whenever the screen is
 * touched. Update drives CheckTimeValues, which calls TriggerAutoAction when the time runs out;
 * that refills the countdown, then steps the page list, the scroll view, or both if both are set.
 * PageStep and ScrollStep share moveDirection, which they flip at an end in Yoyo mode. The list
 * references must be in place before stepping, either set by hand or found by FindReferences,
 * which prefers a page list and then looks for no scroll view.
 */
#include "ui/scroll/EmptyTouchAutoActionDeal.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/UiTweens.h"
#include "services/promotion/lists/PromotScrollListPageSelect.h"

namespace {

// snprintf cuts the text to the buffer, so a huge value is shortened and cannot write past it.
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

void EmptyTouchAutoActionDeal::FindReferences() {
    pageSelect = GetComponentInChildren<PromotScrollListPageSelect>(true);
    // A page list steps by page index, so the axis and elementOffset below are not needed and keep
    // their values.
    if (pageSelect) return;
    scrollRect = GetComponentInChildren<engine::ScrollRect>(true);
    if (!scrollRect) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(scrollRect.get());
    engine::RectTransform* content = scrollRect->content.get();
    if (!content) return;
    const int axis = scrollAxis == ScrollRectAdjust::Axis::Horizontal ? 0 : 1;
    if (auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
        // One step is a cell plus its gap, so a cell of 100 with spacing 10 gives 110. The cast
        // drops any fraction.
        elementOffset = static_cast<int>(grid->cellSize[axis] + grid->spacing[axis]);
        return;
    }
    // With no child to measure, elementOffset keeps its earlier value, 100 by default.
    if (content->childCount() == 0) return;
    // The first child stands for all the others, so the step fits lists whose elements are equally
    // large. Its LayoutElement is preferred to its current rect, which layout may not have sized
    // yet.
    engine::Transform* first = content->GetChild(0);
    float size = 0.0f;
    if (auto* element = first->gameObject()->GetComponent<engine::LayoutElement>()) {
        size = ScrollRectAdjust::GetElementSizeValue(scrollAxis, element);
    } else if (auto* rect = dynamic_cast<engine::RectTransform*>(first)) {
        size = axis == 0 ? rect->rect().width : rect->rect().height;
    }
    float spacing = 0.0f;
    if (auto* list = content->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
        spacing = list->spacing;
    elementOffset = static_cast<int>(size + spacing);
}

// An after-touch interval of 0 or less means "use the regular interval".
float EmptyTouchAutoActionDeal::IntervalAfterTouch() const {
    return actionIntervalAfterPointUp > 0.0f ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

float EmptyTouchAutoActionDeal::deltaTime() const {
    return ignoreTimeScale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
}

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
    int count = engine::Input::touchCount();
    if (!engine::Input::touchSupported) {
        if (engine::Input::GetMouseButton(0)) ++count;
        if (engine::Input::GetMouseButton(1)) ++count;
    }
    return count;
}

void EmptyTouchAutoActionDeal::Start() {
    detectTouchDelayLeft = detectTouchDelay;
    // Treats the start like the end of a touch. Left at its initial -1, the countdown would fire
    // in the first untouched frame.
    nextActionTimeLeft = IntervalAfterTouch();
}

void EmptyTouchAutoActionDeal::Update() {
    CheckTimeValues();
    FreshTestInfo();
}

void EmptyTouchAutoActionDeal::CheckTimeValues() {
    const float dt = deltaTime();
    if (detectTouchDelayLeft > 0.0f) detectTouchDelayLeft -= dt;
    if (currentScreenTouchCount() > 0) {
        // Refilled in every touched frame, so the wait really begins at release. With the defaults
        // the first action comes about 2 seconds after it and later ones about 1 second apart.
        nextActionTimeLeft = IntervalAfterTouch();
        return;
    }
    nextActionTimeLeft -= dt;
    if (nextActionTimeLeft < 0.0f) TriggerAutoAction();
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
    // Must precede the steps: ScrollStep limits its glide to nextActionTimeLeft, which is below
    // zero when the countdown triggers this call. The interval is set afresh, so time overshot by
    // a long frame is not carried over.
    nextActionTimeLeft = actionIntervalAfterPreAction;
    if (pageSelect) PageStep();
    if (scrollRect) ScrollStep();
    // Raised last, so listeners already see the new page or the started glide, and a direction
    // flipped by Yoyo.
    addtionActionAfterAutoAction.Invoke();
}

void EmptyTouchAutoActionDeal::PageStep() {
    PromotScrollListPageSelect& pages = *pageSelect;
    // Expected to be 1 or -1; the end tests recognise no other value.
    const int d = moveDirection;
    // Pages run from 0 to maxPage - 1: with 5 pages, moving forward ends at page 4 and moving
    // backward at page 0.
    const bool atEnd =
        (d == 1 && pages.nowPage() >= pages.maxPage() - 1) || (d == -1 && pages.nowPage() == 0);
    if (!atEnd) {
        pages.PageStep(d);
    } else if (moveLoopType == LoopType::Yoyo) {
        // Turns and steps in the same action, so no interval is lost at the end: from page 4 of 5
        // it goes straight to page 3.
        moveDirection = -d;
        pages.PageStep(-d);
    } else if (pages.nowPage() != 0) {
        // Restart jumps to the opposite end: forward from page 4 to 0, backward from page 0 to the
        // last one.
        pages.SetAndClampNowPageIndex(0);
    } else {
        pages.SetAndClampNowPageIndex(pages.maxPage() - 1);
    }
}

void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
    if (!scrollRect) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(scrollRect.get());
    contentPositionRange = ScrollRectAdjust::GetPositionRange(
        dynamic_cast<engine::RectTransform*>(scrollRect->transform()), scrollRect->content.get(), scrollAxis);
}

void EmptyTouchAutoActionDeal::ScrollStep() {
    engine::RectTransform* content = scrollRect->content.get();
    if (!content) return;
    // A range of (0, 0) counts as not measured yet. Any other range is kept, so a list whose size
    // changes at run time needs alwayCaculatePositionRange.
    if (alwayCaculatePositionRange || contentPositionRange == engine::Vector2(0.0f, 0.0f))
        CaculateScrollRectContentPositionRange();
    // The previous glide is finished before the position is read; otherwise the new step would
    // start from a point between two elements.
    if (preTweener.IsActive()) preTweener.Complete();
    preTweener = kits::Tween();

    const float min = contentPositionRange.x, max = contentPositionRange.y;
    const float v = ScrollRectAdjust::GetVectorAxisValue(scrollAxis, content->anchoredPosition());
    const int d = moveDirection;
    const bool atEnd = (d == -1 && v <= min) || (d == 1 && v >= max);
    // Take a range of -400 to 0, a step of 100 and direction -1. From -350 the target is -450,
    // which the clamp below turns into -400. The next action finds the content at the end: Yoyo
    // turns round and aims at -300, Restart returns to 0.
    float target = v + static_cast<float>(d * elementOffset);
    if (atEnd && moveLoopType == LoopType::Yoyo) {
        moveDirection = -d;
        target = v - static_cast<float>(d * elementOffset);
    } else if (atEnd) {
        target = v <= min ? max : min;
    }
    // std::clamp requires its lower bound not to exceed the upper one, hence the ordered pair.
    target = std::clamp(target, std::min(min, max), std::max(min, max));

    // The glide must end before the next action: a 0.5 second tween with 0.3 seconds left runs for
    // 0.3.
    const float duration = std::min(scrollContentTweenDuration, nextActionTimeLeft);
    preTweener = scrollAxis == ScrollRectAdjust::Axis::Horizontal
                     ? kits::TweenAnchorPosX(content, target, duration)
                     : kits::TweenAnchorPosY(content, target, duration);
    // Keeps the glide on the same clock as the countdown, so both run on or both stop when the
    // game is paused.
    preTweener.SetUpdate(ignoreTimeScale);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
    // Update comes here each frame, so without a readout the text is not even built.
    if (!testInfo) return;
    testInfo->text = gameObject()->name + " -> TouchDelay " + FloatText::Format(detectTouchDelay) +
                     " -> DelayLeft " + OneDecimal(detectTouchDelayLeft) + " -> AfterPointUp " +
                     FloatText::Format(actionIntervalAfterPointUp) + "\n-> actionInterval " +
                     FloatText::Format(actionIntervalAfterPreAction) + " -> nextTimeLeft " +
                     OneDecimal(nextActionTimeLeft) + ", Count1 " + std::to_string(currentScreenTouchCount());
}

// Registers the settings but not the running state: the two countdowns, the measured range and the
// active tween stay out.
void EmptyTouchAutoActionDeal::Describe(engine::TypeBuilder<EmptyTouchAutoActionDeal>& t) {
    t.Base<engine::Script>();
    t.Field("testInfo", &EmptyTouchAutoActionDeal::testInfo);
    t.Field("ignoreTimeScale", &EmptyTouchAutoActionDeal::ignoreTimeScale);
    t.Field("detectTouchDelay", &EmptyTouchAutoActionDeal::detectTouchDelay);
    t.Field("actionIntervalAfterPointUp", &EmptyTouchAutoActionDeal::actionIntervalAfterPointUp);
    t.Field("actionIntervalAfterPreAction", &EmptyTouchAutoActionDeal::actionIntervalAfterPreAction);
    t.Field("addtionActionAfterAutoAction", &EmptyTouchAutoActionDeal::addtionActionAfterAutoAction);
    t.Field("moveDirection", &EmptyTouchAutoActionDeal::moveDirection);
    t.Field("moveLoopType", &EmptyTouchAutoActionDeal::moveLoopType);
    t.Field("pageSelect", &EmptyTouchAutoActionDeal::pageSelect);
    t.Field("scrollRect", &EmptyTouchAutoActionDeal::scrollRect);
    t.Field("elementOffset", &EmptyTouchAutoActionDeal::elementOffset);
    t.Field("scrollContentTweenDuration", &EmptyTouchAutoActionDeal::scrollContentTweenDuration);
    t.Field("alwayCaculatePositionRange", &EmptyTouchAutoActionDeal::alwayCaculatePositionRange);
    t.Field("scrollAxis", &EmptyTouchAutoActionDeal::scrollAxis);
    t.Method("TriggerAutoAction", &EmptyTouchAutoActionDeal::TriggerAutoAction);
}
