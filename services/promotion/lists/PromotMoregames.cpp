/*
 * Shows one tab window at a time and slides between them. Start and clicks both lead to
 * ChangeToTap, which compares the wanted tab with currentTap, sets the buttons, finishes slides
 * still running and then either starts two new ones or places the windows directly.
 * inTweeningTweens holds the running slides: TweenTap adds to it and each slide's end action takes
 * itself off. currentTap is a copy of an entry in taps, not a pointer to it, so later edits to
 * taps don't reach it.
 */
#include "services/promotion/lists/PromotMoregames.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/UiTweens.h"
#include "services/promotion/lists/PromotScrollList.h"
#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {

namespace {
// A marker left unset gives a default Vector2 instead of a null access.
engine::Vector2 PositionOf(const engine::Ref<engine::RectTransform>& marker) {
    return marker ? marker->anchoredPosition() : engine::Vector2();
}
}  // namespace

void PromotMoregamesTap::SetButtonStateView(bool flag) {
    if (tapButton) tapButton->SetButtonStateView(flag);
}

void PromotMoregamesTap::CaculateScrollContentSize() {
    if (scrollList) scrollList->CaculateScrollContentSize();
}

PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(std::vector<PromotMoregamesTap>& taps,
                                                       const PromotMoregameTapButton* button) {
    for (PromotMoregamesTap& tap : taps)
        if (tap.tapButton.get() == button) return &tap;
    return nullptr;
}

engine::Vector2 PromotMoregames::leftSideHidePosition() const {
    return PositionOf(leftSideHideTransform);
}
engine::Vector2 PromotMoregames::centerShowPosition() const {
    return PositionOf(centerShowTransform);
}
engine::Vector2 PromotMoregames::rightSideHidePosition() const {
    return PositionOf(rightSideHideTransform);
}

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) {
        PromotDebug::LogError("Error Tap Window Count", gameObject());
        return;
    }
    // The starting tab is the one whose button currentTap already names, otherwise the first in
    // taps.
    PromotMoregamesTap* first = &taps.front();
    if (currentTap.tapButton) first = PromotMoregamesTap::GetTapByButton(taps, currentTap.tapButton.get());
    InitTapWindows(first);
}

void PromotMoregames::InitTapWindows(PromotMoregamesTap* initTap) {
    // Parks every window but the starting one on the left. With a null initTap all are parked and
    // ChangeToTap does nothing.
    for (PromotMoregamesTap& tap : taps) {
        if (&tap == initTap || !tap.tapWindow) continue;
        tap.tapWindow->SetAnchoredPosition(leftSideHidePosition());
        if (tap.disactiveInHide) tap.tapWindow->gameObject()->SetActive(false);
    }
    ChangeToTap(initTap, true);
}

void PromotMoregames::ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween) {
    if (!nextTap) return;
    nextTap->CaculateScrollContentSize();
    // Copied before currentTap is overwritten, since the comparison and the slide direction below
    // need the old tab.
    const PromotMoregamesTap previous = currentTap;
    currentTap = *nextTap;
    const bool hadPrevious = previous.tapButton || previous.tapWindow;
    // Choosing the tab already current stops here, so its window isn't slid again; only its scroll
    // size was recalculated.
    if (hadPrevious && previous.tapButton == nextTap->tapButton && previous.tapWindow == nextTap->tapWindow) return;
    for (PromotMoregamesTap& tap : taps) tap.SetButtonStateView(&tap == nextTap);
    // Must come before the window is switched on: if it is still sliding out from an earlier
    // change, that slide's end action would otherwise hide it after it was shown.
    FinishWindowTweening();
    if (nextTap->tapWindow) {
        nextTap->tapWindow->SetAsLastSibling();
        nextTap->tapWindow->gameObject()->SetActive(true);
    }
    if (!withoutTween) {
        // Equal indexes and a change with no previous tab count as forward. From tapIndex 1 to 2
        // the old window leaves to the left and the new one enters from the right; from 2 to 0
        // both move the other way.
        const bool forward = !hadPrevious || nextTap->tapIndex >= previous.tapIndex;
        TweenTap(inTweeningTweens, &previous, centerShowPosition(),
                 forward ? leftSideHidePosition() : rightSideHidePosition(), tweenDuration, hideTweenType,
                 previous.disactiveInHide);
        TweenTap(inTweeningTweens, nextTap, forward ? rightSideHidePosition() : leftSideHidePosition(),
                 centerShowPosition(), tweenDuration, showTweenType, false);
        return;
    }
    if (previous.tapWindow) {
        previous.tapWindow->SetAnchoredPosition(leftSideHidePosition());
        if (previous.disactiveInHide) previous.tapWindow->gameObject()->SetActive(false);
    }
    if (nextTap->tapWindow) nextTap->tapWindow->SetAnchoredPosition(centerShowPosition());
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* button) {
    PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, button);
    if (!tap) {
        PromotDebug::LogError("Cann't Find Target TapWindow", gameObject());
        return;
    }
    ChangeToTap(tap, false);
}

void PromotMoregames::Close() {
    // A window that is only hidden keeps its currentTap for the next showing.
    if (destroyToClose)
        engine::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void PromotMoregames::OnDestroy() {
    // Moved out first, so the loop stays valid if killing a tween touches inTweeningTweens.
    std::vector<kits::Tween> running = std::move(inTweeningTweens);
    inTweeningTweens.clear();
    for (kits::Tween& tween : running) tween.Kill(false);
}

void PromotMoregames::CaculateScrollContentSize() {
    for (PromotMoregamesTap& tap : taps) tap.CaculateScrollContentSize();
}

// Walks a copy because the end actions erase from inTweeningTweens, which would upset a loop over
// the list itself.
void PromotMoregames::FinishWindowTweening() {
    // Completing runs each slide's end action, which takes it off the list.
    std::vector<kits::Tween> running = inTweeningTweens;
    for (kits::Tween& tween : running)
        if (tween.IsActive()) tween.Complete();
    inTweeningTweens.clear();
}

void PromotMoregames::TweenTap(std::vector<kits::Tween>& tweenList, const PromotMoregamesTap* tap,
                               engine::Vector2 initValue, engine::Vector2 endValue, float duration,
                               kits::Ease tweenType, bool disactiveInComplete) {
    // Lets ChangeToTap pass a previous tab that has no window, as on the first change.
    if (!tap || !tap->tapWindow) return;
    engine::RectTransform* window = tap->tapWindow.get();
    window->SetAnchoredPosition(initValue);
    engine::Ref<engine::RectTransform> windowRef(window);
    kits::Tween tween = kits::TweenAnchorPos(window, endValue, duration).SetEase(tweenType).SetUpdate(true);
    // The list belongs to the window, which kills its slides when it goes.
    std::vector<kits::Tween>* list = &tweenList;
    // Held weakly, because a strong pointer inside the tween's own end action would form a cycle
    // and keep the tween alive.
    std::weak_ptr<kits::TweenCore> self = tween.core();
    tween.OnComplete([list, self, windowRef, disactiveInComplete] {
        std::erase_if(*list, [&](const kits::Tween& t) { return t.core() == self.lock(); });
        if (disactiveInComplete && windowRef) windowRef->gameObject()->SetActive(false);
    });
    tweenList.push_back(tween);
}

void PromotMoregamesTap::Describe(engine::TypeBuilder<PromotMoregamesTap>& t) {
    t.Field("tapIndex", &PromotMoregamesTap::tapIndex);
    t.Field("disactiveInHide", &PromotMoregamesTap::disactiveInHide);
    t.Field("tapButton", &PromotMoregamesTap::tapButton);
    t.Field("tapWindow", &PromotMoregamesTap::tapWindow);
    t.Field("scrollList", &PromotMoregamesTap::scrollList);
}

void PromotMoregames::Describe(engine::TypeBuilder<PromotMoregames>& t) {
    t.Base<engine::Script>();
    t.Field("destroyToClose", &PromotMoregames::destroyToClose);
    t.Field("hideTweenType", &PromotMoregames::hideTweenType);
    t.Field("showTweenType", &PromotMoregames::showTweenType);
    t.Field("tweenDuration", &PromotMoregames::tweenDuration);
    t.Field("leftSideHideTransform", &PromotMoregames::leftSideHideTransform);
    t.Field("centerShowTransform", &PromotMoregames::centerShowTransform);
    t.Field("rightSideHideTransform", &PromotMoregames::rightSideHideTransform);
    t.Field("currentTap", &PromotMoregames::currentTap);
    t.Field("taps", &PromotMoregames::taps);
    t.Method("OnTapClick", &PromotMoregames::OnTapClick);
    t.Method("Close", &PromotMoregames::Close);
    t.Method("CaculateScrollContentSize", &PromotMoregames::CaculateScrollContentSize);
}

}  // namespace PromotSystem
