#pragma once
// Shows a group of panel tweens one element after another, staggered in time, and hides them
// again (by default in reverse order); at once, when its object starts, or after a delay of
// real time. Scenes and panel templates bind its operations to buttons and events.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "ui/widget/UITween.h"

namespace Norvik::Widget {

class UITweenList : public engine::Script {
public:
    struct TweenElement {
        float delayTime = 0.0f;  // adds to this element's start and to every later one
        std::vector<engine::Ref<UITween>> items;  // started together

        // Some tween is set and its object is active, by itself and in the hierarchy.
        bool CheckIfActiveItems() const;

        static void Describe(engine::TypeBuilder<TweenElement>& t);
    };
    // The animated start applied to an element's tweens, and the jump.
    using TweenEventMethod = std::function<void(const std::vector<engine::Ref<UITween>>&, bool ingorePreState)>;
    using TweenStateMethod = std::function<void(const std::vector<engine::Ref<UITween>>&)>;

    bool isAutoPlay = false;
    bool ignoreInactiveItemDelay = true;  // elements with no active tween neither start nor count
    bool ignoreTimeScale = true;          // the staggered starts run on real time
    float showInterval = 0.3f;
    float hideInterval = 0.3f;
    bool hideElemntWithReverOrder = true;  // the hide list is the show list reversed, rebuilt each hide
    std::vector<TweenElement> elementList;
    std::vector<TweenElement> elementHideList;
    bool delayToShow = false;
    bool delayToHide = false;
    float delayLeft = -1.0f;

    // Run now; the result is the time at which an element after the last would start.
    float ShowTweens();
    float HideTweens();
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }
    // Run after `delay` seconds of real time, at the earliest on the next frame; a later
    // schedule replaces an earlier one.
    void ShowTweens(float delay);
    void HideTweens(float delay);
    void SetTweensInitShow();  // every show tween jumps to its show-start look
    void SetTweenInitHide();   // every hide tween jumps to its show-target look (before a hide)
    void CheckElementHideList();

    static float StartTweens(const TweenEventMethod& eventMethod, const std::vector<TweenElement>& elementList,
                             float interval, bool ignoreInactiveItemDelay, bool ignoreTimeScale);
    static void StartTweens(const TweenEventMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items,
                            float delay, bool ignoreTimeScale);
    static void SetTweenState(const TweenStateMethod& eventMethod, const std::vector<TweenElement>& elementList);
    static void SetTweenState(const TweenStateMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<UITweenList>& t);
};

}  // namespace Norvik::Widget
