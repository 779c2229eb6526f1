#pragma once
// The screens' named show/hide tween: screens open and close panels, banners, stars and hints
// by name (UITween::ShowTween("Pause")) without holding the element. Every enabled component
// sits in this class's own registry; the panel framework's tween has a separate one.
#include <string>
#include <string_view>
#include <vector>

#include "ui/ShowHideTween.h"

class UITween : public ShowHideTween {
public:
    enum class UITweenType { uiPosition = 0, uiScale = 1, uiRotate = 2, uiRectTransfrom = 3, uiColor = 4 };

    UITweenType tweenType = UITweenType::uiPosition;

    // Every registered component of the name, in registry order; no state check, so a shown
    // component replays its show. An empty or unknown name does nothing.
    static void ShowTween(std::string_view tweenId);
    static void HideTween(std::string_view tweenId);
    static void SetTweenShow(std::string_view tweenId);
    static void SetTweenTarget(std::string_view tweenId);
    static void SetTweenHide(std::string_view tweenId);
    static bool GetIsTweening(std::string_view tweenId);

    static void AddTweenToList(UITween* item);
    static void RemoveTweenFromList(UITween* item);
    // The registry (totalTweenList), in the order the components were enabled.
    static std::vector<UITween*> totalTweenList();

    // Name operations on this component's own name; the two *AllThisName check the state first.
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<UITween>& t);

protected:
    ShowHideProperty AnimatedProperty() const override;
    void PlayName(std::string name, bool show) override;
};
