#pragma once
// Makes a list move by itself while nobody touches the screen: after a pause since the last
// touch it turns a paged list one page on, or glides a plain scroll view by one element, again
// at a fixed interval, reversing or starting over at the ends.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "kits/tween/Tween.h"
#include "ui/scroll/ScrollRectAdjust.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine
class PromotScrollListPageSelect;

class EmptyTouchAutoActionDeal : public engine::Script {
public:
    enum class LoopType { Restart = 0, Yoyo = 1 };

    engine::Ref<engine::Text> testInfo;  // optional readout
    bool ignoreTimeScale = true;
    float detectTouchDelay = 0.0f;
    float detectTouchDelayLeft = 0.0f;
    float actionIntervalAfterPointUp = 2.0f;
    float actionIntervalAfterPreAction = 1.0f;
    float nextActionTimeLeft = -1.0f;
    engine::Event addtionActionAfterAutoAction;  // raised after every action
    int moveDirection = 1;
    LoopType moveLoopType = LoopType::Restart;
    engine::Ref<PromotScrollListPageSelect> pageSelect;
    engine::Ref<engine::ScrollRect> scrollRect;
    int elementOffset = 100;
    float scrollContentTweenDuration = 0.5f;
    bool alwayCaculatePositionRange = false;
    ScrollRectAdjust::Axis scrollAxis = ScrollRectAdjust::Axis::Horizontal;
    engine::Vector2 contentPositionRange;
    kits::Tween preTweener;

    // The set-up when the component is attached: the list below it and the size of one step.
    void FindReferences();
    void CheckTimeValues();
    void TriggerAutoAction();
    void CaculateScrollRectContentPositionRange();
    void FreshTestInfo();
    // Touches on the screen; without a touch screen each held left or right mouse button counts.
    static int currentScreenTouchCount();
    float deltaTime() const;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<EmptyTouchAutoActionDeal>& t);

private:
    float IntervalAfterTouch() const;
    void PageStep();
    void ScrollStep();
};
