/*
 * Shows and hides tweens by name over a registry of the enabled UITween components. OnEnable and
 * OnDisable keep that registry, so a disabled component cannot be reached by name. The static
 * calls work on the registry, and the methods of a single component pass their own tweenName into
 * the same walk.
 */
#include "ui/UITween.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/TweenNameRegistry.h"

namespace {
using Registry = TweenNameRegistry<UITween>;
}

void UITween::ShowTween(std::string_view tweenId) {
    Registry::ForEachNamed(tweenId, [](UITween& t) { t.Show(); });
}
void UITween::HideTween(std::string_view tweenId) {
    Registry::ForEachNamed(tweenId, [](UITween& t) { t.Hide(); });
}
void UITween::SetTweenShow(std::string_view tweenId) { Registry::SetShowNamed(tweenId); }
void UITween::SetTweenTarget(std::string_view tweenId) { Registry::SetTargetNamed(tweenId); }
void UITween::SetTweenHide(std::string_view tweenId) { Registry::SetHideNamed(tweenId); }
bool UITween::GetIsTweening(std::string_view tweenId) { return Registry::IsTweeningNamed(tweenId); }

void UITween::AddTweenToList(UITween* item) { Registry::Add(item); }
void UITween::RemoveTweenFromList(UITween* item) { Registry::Remove(item); }
// The vector belongs to the caller, but the pointers in it do not own the components and are good
// only while those live.
std::vector<UITween*> UITween::totalTweenList() { return Registry::Items(); }

// The name is copied: a walk may reach code that renames or frees this component.
void UITween::ShowAllThisName() {
    // Only this component's isShow is tested. When it is false, the walk also replays others of
    // the same name that are already shown.
    if (!isShow) ShowTween(std::string(tweenName));
}
void UITween::HideAllThisName() {
    if (!isHide) HideTween(std::string(tweenName));
}
void UITween::ShowUIByName() { ShowTween(std::string(tweenName)); }
void UITween::HideUIByName() { HideTween(std::string(tweenName)); }

void UITween::OnEnable() { AddTweenToList(this); }
void UITween::OnDisable() { RemoveTweenFromList(this); }

ShowHideProperty UITween::AnimatedProperty() const {
    switch (tweenType) {
        case UITweenType::uiPosition: return ShowHideProperty::Position;
        case UITweenType::uiScale: return ShowHideProperty::Scale;
        case UITweenType::uiRotate: return ShowHideProperty::Rotation;
        case UITweenType::uiRectTransfrom: return ShowHideProperty::RectSize;
        case UITweenType::uiColor: return ShowHideProperty::Color;
    }
    // Reached when tweenType holds a number outside the five enumerators, for instance after a
    // cast. The switch has no default label, so a compiler that checks enum switches can point out
    // a new enumerator without a case.
    return ShowHideProperty::None;
}

// Taking the name by value keeps its text alive for the whole walk, since ShowTween and HideTween
// receive only a view of it.
void UITween::PlayName(std::string name, bool show) {
    if (show)
        ShowTween(name);
    else
        HideTween(name);
}

void UITween::Describe(engine::TypeBuilder<UITween>& t) {
    t.Base<ShowHideTween>();
    t.Field("tweenType", &UITween::tweenType);
    t.Method("ShowAllThisName", &UITween::ShowAllThisName);
    t.Method("HideAllThisName", &UITween::HideAllThisName);
    t.Method("ShowUIByName", &UITween::ShowUIByName);
    t.Method("HideUIByName", &UITween::HideUIByName);
}
