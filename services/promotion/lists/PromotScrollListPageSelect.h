#pragma once
// Turns a scroll view into a paged one. While the player drags, the page follows the content;
// when the drag ends the content glides (on real time) to the page, and a short quick flick turns
// one page. Pages can also be set, stepped or jumped to from code. Values are positions along the
// scroll axis measured from where the content sat at first use; page p sits at pageOffset × p.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class ScrollRect;
}
namespace PromotSystem {
class PromotScrollList;
}

class PromotScrollListPageSelect : public engine::Script, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    engine::Event pageChangeEvent;
    engine::Ref<PromotSystem::PromotScrollList> scrollList;
    int pageElementCount = 1;
    float pageOffset = 100.0f;
    bool dragging = false;
    float forceLinerMoveTime = -1.0f;
    float smoothTime = 0.2f;
    float velocity = 0.0f;
    float moveOffset = 0.0f;
    int moveOffsetPageDirection = 1;
    int moveOffsetValueDirection = 1;
    float oldPagePosition = 0.0f;
    float quickPageStepDuration = 0.25f;
    float quickPageStepMinOffset = 30.0f;
    float nowPointDownTime = 0.0f;
    int oldPage = 0;
    bool inited = false;
    float initOffset = 0.0f;
    float oldValue = 0.0f;
    float tempTargetValue = 0.0f;

    // The list's scroll view when a list is set, else the one set here.
    engine::ScrollRect* scrollRect() const;
    void SetScrollRect(engine::ScrollRect* view);

    int nowPage() const { return _nowPage; }
    int maxPage() const { return _maxPage; }
    // A change keeps the count at least 1 and re-clamps the current page.
    void SetMaxPageValue(int value);
    bool inSnapingPosition() const { return _inSnapingPosition; }
    float nowValue();
    void SetNowValue(float value);

    // Clamps to 0 … maxPage − 1, stores it and raises pageChangeEvent (also when unchanged); with
    // withoutTween the content jumps there, otherwise it glides in the following frames.
    void SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(_nowPage + step, withoutTween); }
    void FixToPagePosition() { SetNowValue(NowPageValue()); }
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    void CheckAndSetMaxPage();
    int GetElementPageIndex(int elementIndex) const;
    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    float NowPageValue() const { return PageValue(_nowPage); }
    int GetPageOffset(float value) const;
    static float GetNearstTargetValue(float /*current*/, float target) { return target; }
    float GetMoveOffset() { return nowValue() - oldPagePosition; }
    void TriggerPageChangeEvent() { pageChangeEvent.Invoke(); }

    void Init();
    void Start() override;
    void Update() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The scroll axis's part of a position: x for a horizontal view, y for a vertical one; a view
    // set to both axes or none logs its misconfiguration on every access.
    static float GetValue(const engine::Vector2& position, const engine::ScrollRect* view);
    static void SetValue(engine::Vector2& position, const engine::ScrollRect* view, float value);

    static void Describe(engine::TypeBuilder<PromotScrollListPageSelect>& t);

private:
    // The content's value along the axis, without initialising.
    float CurrentValue() const;
    void PlaceContent(float value);
    int CountPages(int totalCount) const;

    engine::Ref<engine::ScrollRect> _scrollRect;
    int _nowPage = 0;
    int _maxPage = 5;
    bool _inSnapingPosition = false;
    float _nowValue = 0.0f;
};
