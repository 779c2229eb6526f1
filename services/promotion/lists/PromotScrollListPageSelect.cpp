/*
 * Runs paging around two values, the page index and the content's position. Init records the
 * origin once; the first OnDrag of a gesture stores the starting page and position, Update derives
 * the page from the distance moved, and OnEndDrag may add a flick step. With no drag running,
 * Update moves the content towards the current page, so code that changes the page need not move
 * anything itself. CurrentValue and PlaceContent convert between content position and value by
 * removing or adding initOffset.
 */
#include "services/promotion/lists/PromotScrollListPageSelect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/helpers/FloatText.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "services/promotion/lists/PromotScrollList.h"

namespace {

std::string RealTimeText() {
    return FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

// Which axis of the view pages; -1 for none. A view on both axes or none is reported.
int PagingAxis(const engine::ScrollRect* view) {
    if (!view) return -1;
    if (view->horizontal == view->vertical)
        engine::LogError(view->gameObject()->name + "->  Error Scroll Direction Config! ->" + RealTimeText());
    // Horizontal is tested first, so a view with both axes on still pages along x. With neither,
    // GetValue gives 0 and SetValue leaves the position unchanged.
    if (view->horizontal) return 0;
    if (view->vertical) return 1;
    return -1;
}

}  // namespace

engine::ScrollRect* PromotScrollListPageSelect::scrollRect() const {
    // A list whose own scrollRect is empty gives null; _scrollRect is not tried as a fallback.
    if (scrollList) return scrollList->scrollRect.get();
    return _scrollRect.get();
}

void PromotScrollListPageSelect::SetScrollRect(engine::ScrollRect* view) {
    _scrollRect = view;
}

float PromotScrollListPageSelect::GetValue(const engine::Vector2& position, const engine::ScrollRect* view) {
    const int axis = PagingAxis(view);
    return axis == 0 ? position.x : axis == 1 ? position.y : 0.0f;
}

void PromotScrollListPageSelect::SetValue(engine::Vector2& position, const engine::ScrollRect* view, float value) {
    const int axis = PagingAxis(view);
    if (axis == 0) position.x = value;
    if (axis == 1) position.y = value;
}

float PromotScrollListPageSelect::CurrentValue() const {
    engine::ScrollRect* view = scrollRect();
    // Without a view or content the last placed value stands in, so the page logic keeps working
    // on _nowValue alone.
    if (!view || !view->content) return _nowValue;
    return GetValue(view->content->anchoredPosition(), view) - initOffset;
}

void PromotScrollListPageSelect::PlaceContent(float value) {
    _nowValue = value;
    engine::ScrollRect* view = scrollRect();
    if (!view || !view->content) return;
    // Reading the whole position first preserves the other axis. With initOffset -20, value 100
    // puts the content at 80, and CurrentValue turns 80 back into 100.
    engine::Vector2 position = view->content->anchoredPosition();
    SetValue(position, view, initOffset + value);
    view->content->SetAnchoredPosition(position);
}

float PromotScrollListPageSelect::nowValue() {
    Init();
    return CurrentValue();
}

void PromotScrollListPageSelect::SetNowValue(float value) {
    // Init has to measure the origin before the content moves, or the moved position would become
    // the new zero.
    Init();
    PlaceContent(value);
}

void PromotScrollListPageSelect::SetMaxPageValue(int value) {
    // Update gets here on each frame when a list is set; returning on an equal count avoids
    // raising pageChangeEvent again.
    if (value == _maxPage) return;
    _maxPage = std::max(1, value);
    // Pulls the page back into the new range: on page 4 of 5, a count of 3 moves it to page 2.
    SetAndClampNowPageIndex(_nowPage);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    // The inner max keeps the upper bound at 0 or more even if _maxPage is below 1; std::clamp is
    // undefined when its bounds are reversed.
    _nowPage = std::clamp(pageIndex, 0, std::max(1, _maxPage) - 1);
    // Listeners run before a withoutTween jump, so they see the new page while the content is
    // still at its old position.
    TriggerPageChangeEvent();
    if (withoutTween) FixToPagePosition();
}

int PromotScrollListPageSelect::CountPages(int totalCount) const {
    // No cards per page is one page with everything on it, not a division by zero.
    if (pageElementCount <= 0) return 1;
    // Rounds up: 7 elements at 3 per page give 6 / 3 + 1 = 3 pages. The division truncates towards
    // zero, so 0 elements at 3 per page still give 1.
    return (totalCount - 1) / pageElementCount + 1;
}

// Lasts only while no scrollList is set; with one, the next Update recounts from the list's infos.
void PromotScrollListPageSelect::SetMaxPage(int totalCount) {
    SetMaxPageValue(CountPages(totalCount));
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
    // Must be stored first, because CountPages reads it.
    pageElementCount = countPerPage;
    SetMaxPage(totalCount);
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
    if (!scrollList) return;
    SetMaxPageValue(CountPages(static_cast<int>(scrollList->infos.size())));
}

int PromotScrollListPageSelect::GetElementPageIndex(int elementIndex) const {
    return pageElementCount <= 0 ? 0 : elementIndex / pageElementCount;
}

int PromotScrollListPageSelect::GetPageOffset(float value) const {
    if (pageOffset == 0.0f) return 0;
    return static_cast<int>(std::nearbyint(value / pageOffset));  // halves to the even page
}

void PromotScrollListPageSelect::Init() {
    if (inited) return;
    // Set before the work below, since listeners of pageChangeEvent may call nowValue or
    // SetNowValue, which would otherwise enter Init again.
    inited = true;
    if (engine::ScrollRect* view = scrollRect()) {
        // Inertia and elastic pull-back would move the content on their own and compete with the
        // positions written by Update, so both are switched off and logged.
        if (view->inertia) {
            view->inertia = false;
            engine::LogError(view->gameObject()->name + "->  ScrollRect.inertia should be false " + RealTimeText(),
                             view->gameObject());
        }
        if (view->movementType == engine::ScrollRect::MovementType::Elastic) {
            view->movementType = engine::ScrollRect::MovementType::Unrestricted;
            engine::LogError(view->gameObject()->name + "->  ScrollRect.movementType can't be Elastic " +
                             RealTimeText());
        }
        if (view->content) initOffset = GetValue(view->content->anchoredPosition(), view);
    }
    // Value 0 is the origin just measured, so the content stays where it is. A starting page other
    // than 0 is reached by the glide in Update.
    PlaceContent(0.0f);
    TriggerPageChangeEvent();
    CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::Start() {
    Init();
}

void PromotScrollListPageSelect::OnDrag(engine::PointerEventData& eventData) {
    // Only the first event of a gesture passes; it fixes the start page and position, and Update
    // follows the drag from there.
    if (dragging || !eventData.dragging) return;
    Init();
    oldValue = CurrentValue();
    _nowValue = oldValue;
    nowPointDownTime = 0.0f;
    oldPage = _nowPage;
    oldPagePosition = oldValue;
    dragging = true;
}

void PromotScrollListPageSelect::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    moveOffset = nowValue() - oldPagePosition;
    // A flick counts only if the drag itself has not changed the page. With the defaults, 40 units
    // in 0.1 s rounds to no page, yet passes the 30-unit minimum and turns one.
    if (_nowPage == oldPage && nowPointDownTime < quickPageStepDuration &&
        std::fabs(moveOffset) >= quickPageStepMinOffset)
        PageStep(pageOffset * moveOffset * static_cast<float>(moveOffsetPageDirection) > 0.0f ? 1 : -1);
    moveOffset = 0.0f;
    oldValue = NowPageValue();
}

void PromotScrollListPageSelect::Update() {
    CheckAndSetMaxPage();
    float next;
    if (dragging) {
        nowPointDownTime += engine::Time::unscaledDeltaTime;
        moveOffset = CurrentValue() - oldPagePosition;
        // Counts from the page where the drag began, not the current one, so repeated frames do
        // not add up: from page 2, a move of 160 at 100 per page rounds to 2 and gives page 4.
        // pageChangeEvent is raised on each dragged frame.
        SetAndClampNowPageIndex(oldPage + GetPageOffset(moveOffset) * moveOffsetPageDirection);
        next = oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection);
    } else {
        Init();
        tempTargetValue = NowPageValue();
        const float current = CurrentValue();
        if (current == tempTargetValue) {
            _inSnapingPosition = false;
            return;
        }
        const float target = GetNearstTargetValue(current, tempTargetValue);
        const float dt = engine::Time::unscaledDeltaTime;
        if (forceLinerMoveTime > 0.0f) {
            // Constant speed of one page per forceLinerMoveTime: 100 units in 0.5 s at a 0.02 s
            // frame is a step of 4. The min and max below stop it from passing the target.
            const float step = std::fabs(pageOffset) / forceLinerMoveTime * dt;
            next = current < target ? std::min(current + step, target) : std::max(current - step, target);
        } else if (std::fabs(target - current) > 0.1f) {
            // velocity is a member because the damping needs it carried over from one frame to the
            // next.
            next = engine::Mathf::SmoothDamp(current, target, velocity, smoothTime,
                                             std::numeric_limits<float>::infinity(), dt);
        } else {
            // Within 0.1 of the target the content is put exactly on it, as the damping only
            // creeps closer and the equality test above needs an exact match.
            next = target;
        }
    }
    PlaceContent(next);
    // Also true during a drag, and still true on the frame that lands; it is cleared on a later
    // frame that finds the content already in place.
    _inSnapingPosition = true;
}

void PromotScrollListPageSelect::Describe(engine::TypeBuilder<PromotScrollListPageSelect>& t) {
    t.Base<engine::Script>();
    t.Field("pageChangeEvent", &PromotScrollListPageSelect::pageChangeEvent);
    t.Field("scrollList", &PromotScrollListPageSelect::scrollList);
    t.Field("scrollRect", &PromotScrollListPageSelect::_scrollRect);
    t.Field("pageElementCount", &PromotScrollListPageSelect::pageElementCount);
    // This entry and the next bind straight to the private fields, not to the setters that clamp
    // and raise pageChangeEvent.
    t.Field("nowPage", &PromotScrollListPageSelect::_nowPage);
    t.Field("maxPage", &PromotScrollListPageSelect::_maxPage);
    t.Field("pageOffset", &PromotScrollListPageSelect::pageOffset);
    t.Field("forceLinerMoveTime", &PromotScrollListPageSelect::forceLinerMoveTime);
    t.Field("smoothTime", &PromotScrollListPageSelect::smoothTime);
    t.Field("moveOffsetPageDirection", &PromotScrollListPageSelect::moveOffsetPageDirection);
    t.Field("moveOffsetValueDirection", &PromotScrollListPageSelect::moveOffsetValueDirection);
    t.Field("quickPageStepDuration", &PromotScrollListPageSelect::quickPageStepDuration);
    t.Field("quickPageStepMinOffset", &PromotScrollListPageSelect::quickPageStepMinOffset);
    // The casts here and for PageStep select the one-argument overloads, which glide to the page
    // instead of jumping.
    t.Method("SetAndClampNowPageIndex",
             static_cast<void (PromotScrollListPageSelect::*)(int)>(&PromotScrollListPageSelect::SetAndClampNowPageIndex));
    t.Method("PageStep", static_cast<void (PromotScrollListPageSelect::*)(int)>(&PromotScrollListPageSelect::PageStep));
    t.Method("FixToPagePosition", &PromotScrollListPageSelect::FixToPagePosition);
    t.Method("TriggerPageChangeEvent", &PromotScrollListPageSelect::TriggerPageChangeEvent);
}
