/*
 * Works out when each element of a list starts and hands its tweens to UITween at that moment. An
 * immediate run prepares its list, then StartTweens turns intervals and delays into start times,
 * calling at once or through a delayed call. A run with a delay just sets a flag and a countdown,
 * which Update carries to the same immediate run. The show and hide countdowns share one timer, so
 * one can be pending at a time.
 */
#include "ui/widget/UITweenList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/tween/Tweens.h"

namespace Norvik::Widget {
namespace {

// UITween::ShowTween has many overloads, so this gives TweenEventMethod a single function to hold.
void ShowAll(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState) {
    UITween::ShowTween(items, ingorePreState);
}
void HideAll(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState) {
    UITween::HideTween(items, ingorePreState);
}

}  // namespace

// An element with no items gives false. With ignoreInactiveItemDelay on, such an element cannot
// serve as a pause, because its delayTime is dropped with it.
bool UITweenList::TweenElement::CheckIfActiveItems() const {
    for (const auto& ref : items)
        if (UITween* t = ref.get(); t && t->gameObject()->activeSelf() && t->gameObject()->activeInHierarchy())
            return true;
    return false;
}

float UITweenList::ShowTweens() {
    // Elements whose turn has not come wait in their before-show look.
    SetTweensInitShow();
    return StartTweens(ShowAll, elementList, showInterval, ignoreInactiveItemDelay, ignoreTimeScale);
}

// With reversing off, elementHideList is used exactly as stored; if it is empty, nothing hides and
// the result is 0. Unlike a show, there is no jump to a starting look first.
float UITweenList::HideTweens() {
    CheckElementHideList();
    return StartTweens(HideAll, elementHideList, hideInterval, ignoreInactiveItemDelay, ignoreTimeScale);
}

void UITweenList::ShowTweens(float delay) {
    delayToShow = true;
    delayToHide = false;
    delayLeft = delay;
}

void UITweenList::HideTweens(float delay) {
    delayToHide = true;
    delayToShow = false;
    delayLeft = delay;
}

void UITweenList::SetTweensInitShow() { SetTweenState([](const auto& items) { UITween::SetTweenShow(items); }, elementList); }

void UITweenList::SetTweenInitHide() {
    CheckElementHideList();
    SetTweenState([](const auto& items) { UITween::SetTweenTarget(items); }, elementHideList);
}

void UITweenList::CheckElementHideList() {
    if (!hideElemntWithReverOrder) return;
    // Overwrites whatever the hide list held. Delays travel with their elements: show delays of 0
    // and 1 become 1 and 0, so the hide waits 1 before its first element.
    elementHideList = elementList;
    std::reverse(elementHideList.begin(), elementHideList.end());
}

// Start time is the interval times the elements started so far, plus the delays up to and
// including this one. With interval 0.3 and delays 0, 0.5 and 0, starts fall at 0, 0.8 and 1.1 and
// the result is 1.4. If the second is skipped as inactive, the starts are 0 and 0.3 and the result
// is 0.6. A negative interval counts as 0.
float UITweenList::StartTweens(const TweenEventMethod& eventMethod, const std::vector<TweenElement>& elementList,
                               float interval, bool ignoreInactiveItemDelay, bool ignoreTimeScale) {
    const float step = interval > 0.0f ? interval : 0.0f;
    float sum = 0.0f;
    int started = 0;
    // A copy: starting an element may run code that edits the list.
    for (const TweenElement& element : std::vector<TweenElement>(elementList)) {
        if (ignoreInactiveItemDelay && !element.CheckIfActiveItems()) continue;
        sum += element.delayTime;
        StartTweens(eventMethod, element.items, step * static_cast<float>(started) + sum, ignoreTimeScale);
        ++started;
    }
    return step * static_cast<float>(started) + sum;
}

void UITweenList::StartTweens(const TweenEventMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items,
                              float delay, bool ignoreTimeScale) {
    // Calling an empty std::function throws, so it is turned away before being run or scheduled.
    if (!eventMethod) return;
    // No wait means the tweens start inside this call, before it returns, so their handlers can
    // run before later elements are scheduled.
    if (delay <= 0.0f) {
        eventMethod(items, true);
        return;
    }
    // Nothing cancels these; the tweens are held weakly, so one destroyed meanwhile is skipped.
    kits::Tweens::DelayedCall(delay, [eventMethod, items] { eventMethod(items, true); }, ignoreTimeScale);
}

void UITweenList::SetTweenState(const TweenStateMethod& eventMethod, const std::vector<TweenElement>& elementList) {
    for (const TweenElement& element : std::vector<TweenElement>(elementList)) SetTweenState(eventMethod, element.items);
}

void UITweenList::SetTweenState(const TweenStateMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items) {
    if (eventMethod) eventMethod(items);
}

void UITweenList::Start() {
    if (isAutoPlay) ShowTweens();
}

void UITweenList::Update() {
    if (!delayToShow && !delayToHide) return;
    // Real frame time whatever ignoreTimeScale says: a scheduled run also comes while paused.
    delayLeft -= engine::Time::unscaledDeltaTime;
    if (delayLeft > 0.0f) return;
    // Timer and flag are reset before the run, so a handler that schedules another run during it
    // is not wiped out afterwards.
    delayLeft = -1.0f;
    if (delayToShow) {
        delayToShow = false;
        ShowTweens();
    } else {
        delayToHide = false;
        HideTweens();
    }
}

void UITweenList::TweenElement::Describe(engine::TypeBuilder<TweenElement>& t) {
    t.Field("delayTime", &TweenElement::delayTime);
    t.Field("items", &TweenElement::items);
}

// The casts select the overloads that take a delay; the immediate ones are exposed as
// StartShowTweens and StartHideTweens. The pending flags and the countdown are not described.
void UITweenList::Describe(engine::TypeBuilder<UITweenList>& t) {
    t.Base<engine::Script>();
    t.Field("isAutoPlay", &UITweenList::isAutoPlay);
    t.Field("ignoreInactiveItemDelay", &UITweenList::ignoreInactiveItemDelay);
    t.Field("ignoreTimeScale", &UITweenList::ignoreTimeScale);
    t.Field("showInterval", &UITweenList::showInterval);
    t.Field("hideInterval", &UITweenList::hideInterval);
    t.Field("hideElemntWithReverOrder", &UITweenList::hideElemntWithReverOrder);
    t.Field("elementList", &UITweenList::elementList);
    t.Field("elementHideList", &UITweenList::elementHideList);
    t.Method("StartShowTweens", &UITweenList::StartShowTweens);
    t.Method("StartHideTweens", &UITweenList::StartHideTweens);
    t.Method("ShowTweens", static_cast<void (UITweenList::*)(float)>(&UITweenList::ShowTweens));
    t.Method("HideTweens", static_cast<void (UITweenList::*)(float)>(&UITweenList::HideTweens));
    t.Method("SetTweensInitShow", &UITweenList::SetTweensInitShow);
    t.Method("SetTweenInitHide", &UITweenList::SetTweenInitHide);
}

}  // namespace Norvik::Widget
