#pragma once
// The more-games window: tabs of the maker's games, each with a button and a window that slides
// in from one side while the last one slides out to the other (on real time), a tab window usually
// holding a game list. Closing destroys the window unless it is set to be kept.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "kits/tween/Ease.h"
#include "kits/tween/Tween.h"
#include "services/promotion/lists/PromotMoregameTapButton.h"

namespace engine {
class RectTransform;
}

namespace PromotSystem {

class PromotScrollList;

struct PromotMoregamesTap {
    int tapIndex = -1;
    bool disactiveInHide = true;
    engine::Ref<PromotMoregameTapButton> tapButton;
    engine::Ref<engine::RectTransform> tapWindow;
    engine::Ref<PromotScrollList> scrollList;

    void SetButtonStateView(bool flag);
    void CaculateScrollContentSize();
    // The first tab whose button this is; null when none.
    static PromotMoregamesTap* GetTapByButton(std::vector<PromotMoregamesTap>& taps, const PromotMoregameTapButton* button);
    static void Describe(engine::TypeBuilder<PromotMoregamesTap>& t);
};

class PromotMoregames : public engine::Script {
public:
    static constexpr const char* kTemplateName = "PromotMoregames";

    bool destroyToClose = true;
    kits::Ease hideTweenType = kits::Ease::Linear;
    kits::Ease showTweenType = kits::Ease::Linear;
    float tweenDuration = 0.0f;
    engine::Ref<engine::RectTransform> leftSideHideTransform;
    engine::Ref<engine::RectTransform> centerShowTransform;
    engine::Ref<engine::RectTransform> rightSideHideTransform;
    std::vector<kits::Tween> inTweeningTweens;
    PromotMoregamesTap currentTap;
    std::vector<PromotMoregamesTap> taps;

    engine::Vector2 leftSideHidePosition() const;
    engine::Vector2 centerShowPosition() const;
    engine::Vector2 rightSideHidePosition() const;

    void Start() override { InitTapWindows(); }
    // Slides still running stop with the window (their end actions point into it).
    void OnDestroy() override;

    void InitTapWindows();
    void InitTapWindows(PromotMoregamesTap* initTap);
    void ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween);
    void OnTapClick(PromotMoregameTapButton* button);
    void Close();
    void CaculateScrollContentSize();
    void FinishWindowTweening();
    static void TweenTap(std::vector<kits::Tween>& tweenList, const PromotMoregamesTap* tap, engine::Vector2 initValue,
                         engine::Vector2 endValue, float duration, kits::Ease tweenType, bool disactiveInComplete);

    static void Describe(engine::TypeBuilder<PromotMoregames>& t);
};

}  // namespace PromotSystem
