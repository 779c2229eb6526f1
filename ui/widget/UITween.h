#pragma once
// The panel framework's show/hide tween. Panels play it when they open and close and use its
// completion to deactivate or destroy themselves; tween lists and tween buttons drive groups of
// them. Beside the screens' UITween it knows canvas-group alpha, image fill and gradient colour,
// can skip components already in the wanted state, raises start and completion events, runs a
// one-shot completion callback, and keeps its own registry of names.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Gradient.h"
#include "ui/ShowHideTween.h"

namespace Norvik::Widget {

class UITween : public ShowHideTween {
public:
    enum class UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
        CanvasGroupAlpha = 5,
        FillAmount = 6,
        uiColorGradient = 7,
    };
    using List = std::vector<engine::Ref<UITween>>;

    UITweenType tweenType = UITweenType::uiPosition;
    bool isHideFromTarget = true;  // a hide first snaps to the show target; off: from where it is
    float startAlpha = 0.0f, showTargetAlpha = 0.0f, hideAlpha = 0.0f;
    float startFillAmont = 0.0f, showTargetFillAmont = 0.0f, hideFillAmont = 0.0f;
    engine::Gradient colorGradient;
    float currentGradient = 0.0f;
    float showStartColorGradient = 0.0f, showTargetColorGradient = 0.0f, hideColorGradient = 0.0f;
    // Run once by the next completion, then cleared; set by code (the panels).
    std::function<void()> OverCallBack;
    engine::Event TweenStartEvent;  // a show begins (after its delay); the show-start jump
    engine::Event TweenOverEvent;   // an animation completes; the hide jump

    // ---- by name (the registry) ----
    // With ingorePreState false, components already shown (hidden) are skipped.
    static void ShowTween(std::string_view tweenId, bool ingorePreState);
    static void HideTween(std::string_view tweenId, bool ingorePreState);
    static void SetTweenShow(std::string_view tweenId);
    static void SetTweenTarget(std::string_view tweenId);
    static void SetTweenHide(std::string_view tweenId);
    static bool GetIsTweening(std::string_view tweenId);
    static void ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState, bool withoutTween);

    // ---- one component (a missing one is logged) ----
    static void ShowTween(UITween* item, bool ingorePreState);
    static void HideTween(UITween* item, bool ingorePreState);
    static void SetTweenShow(UITween* item);
    static void SetTweenTarget(UITween* item);
    static void SetTweenHide(UITween* item);

    // ---- several names, in order ----
    static void ShowTween(const std::vector<std::string>& names, bool ingorePreState);
    static void HideTween(const std::vector<std::string>& names, bool ingorePreState);
    static void SetTweenShow(const std::vector<std::string>& names);
    static void SetTweenTarget(const std::vector<std::string>& names);
    static void SetTweenHide(const std::vector<std::string>& names);

    // ---- several components, in order; entries that are not set are skipped ----
    static void ShowTween(const List& items, bool ingorePreState);
    static void HideTween(const List& items, bool ingorePreState);
    static void SetTweenShow(const List& items);
    static void SetTweenTarget(const List& items);
    static void SetTweenHide(const List& items);
    static void ToggleToState(const List& items, bool showFlag, bool ingorePreState, bool withoutTween);

    static void AddTweenToList(UITween* item);
    static void RemoveTweenFromList(UITween* item);
    // The registry (totalTweenList), in the order the components were enabled.
    static std::vector<UITween*> totalTweenList();

    // ---- this component ----
    void PerformOnHideTweens(std::function<void()> callBack);  // Hide(); the callback is unused
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    void SetUIShowByName();
    void SetUITargetByName();
    void SetUIHideByName();
    void DoTweenStartEvent();
    void DoTweenOverEvent();
    void CheckAndAddCanvasGroup();
    void SetGradientValue(float value);  // currentGradient, and its colour applied
    void UpdateCurrentGradientColorValue();
    // The animation made last; destroying the component stops it without completing.
    const kits::Tween& waitForDestroyTweener() const { return lastAnimation(); }

    // Authoring: record the property's present value as one of the three looks.
    void UpdateShowStartValue();
    void UpdateTargetValue();
    void UpdateHideValue();
    static void UpdateShowStartValue(const List& items);
    static void UpdateTargetValue(const List& items);
    static void UpdateHideValue(const List& items);
    static void UpdateCurrentGradientColorValue(const List& items);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<UITween>& t);

protected:
    ShowHideProperty AnimatedProperty() const override;
    ShowHideValue StageValue(ShowHideProperty property, ShowHideStage stage) const override;
    bool HideStartsFromTarget() const override { return isHideFromTarget; }
    void OnShowScheduled() override;
    void OnJumped(ShowHideStage stage) override;
    void OnAnimationComplete() override;
    void PlayName(std::string name, bool show) override;
    float GradientPosition() const override { return currentGradient; }
    void SetGradientPosition(float position) override { SetGradientValue(position); }

private:
    void RecordLook(ShowHideStage stage);
    void StoreLook(ShowHideProperty property, ShowHideStage stage, const ShowHideValue& value);
};

}  // namespace Norvik::Widget
