/*
 * Plays, jumps and records the show and hide looks of panel tweens. Requests arrive by name, by
 * pointer or by list; names are resolved through a registry that components join in OnEnable and
 * leave in OnDisable, while pointers and lists go straight to the component. The inherited Show,
 * Hide and Set calls do the moving, and the overrides here tell the base which property is
 * animated and what value belongs to each stage. The base reports back through OnShowScheduled,
 * OnJumped and OnAnimationComplete, which raise the events and run the one-shot callback.
 * Listeners may edit lists, rename or destroy components, which is why so much is copied before
 * use.
 */
#include "ui/widget/UITween.h"

#include <sstream>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "kits/tween/Tweens.h"
#include "ui/TweenNameRegistry.h"

namespace Norvik::Widget {
namespace {

using Registry = TweenNameRegistry<UITween>;

// Returns true when the item is null, so callers read it as "stop here". It has to run before
// isShow or isHide is read, because those reads go through the pointer.
bool ReportMissing(const UITween* item) {
    if (item) return false;
    std::ostringstream text;
    text << "Target Item is null. --> " << engine::Time::time;
    engine::LogError(text.str());
    return true;
}

}  // namespace

// ---- by name ----

void UITween::ShowTween(std::string_view tweenId, bool ingorePreState) {
    // The state test runs as the walk reaches each component, so a change made by an earlier
    // component's handler already counts for a later one. With ingorePreState true the flag is not
    // looked at and a shown component plays again.
    Registry::ForEachNamed(tweenId, [ingorePreState](UITween& t) {
        if (ingorePreState || !t.isShow) t.Show();
    });
}
void UITween::HideTween(std::string_view tweenId, bool ingorePreState) {
    Registry::ForEachNamed(tweenId, [ingorePreState](UITween& t) {
        // Tests isHide rather than the opposite of isShow. The two flags are read separately, so a
        // component with neither set is played by a show and by a hide alike.
        if (ingorePreState || !t.isHide) t.Hide();
    });
}
void UITween::SetTweenShow(std::string_view tweenId) { Registry::SetShowNamed(tweenId); }
void UITween::SetTweenTarget(std::string_view tweenId) { Registry::SetTargetNamed(tweenId); }
void UITween::SetTweenHide(std::string_view tweenId) { Registry::SetHideNamed(tweenId); }
bool UITween::GetIsTweening(std::string_view tweenId) { return Registry::IsTweeningNamed(tweenId); }
// Maps two flags to four actions. The show jump goes to the target look, not to the show-start
// look that SetTweenShow gives: (true, withoutTween) ends fully shown, while (false, withoutTween)
// ends in the hide look. ingorePreState matters just for the animated branches; a jump is made
// whatever the state.
void UITween::ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState, bool withoutTween) {
    if (showFlag) {
        if (withoutTween)
            SetTweenTarget(tweenName);
        else
            ShowTween(tweenName, ingorePreState);
    } else {
        if (withoutTween)
            SetTweenHide(tweenName);
        else
            HideTween(tweenName, ingorePreState);
    }
}

// ---- one component ----

void UITween::ShowTween(UITween* item, bool ingorePreState) {
    if (ReportMissing(item)) return;
    if (ingorePreState || !item->isShow) item->Show();
}
void UITween::HideTween(UITween* item, bool ingorePreState) {
    if (ReportMissing(item)) return;
    if (ingorePreState || !item->isHide) item->Hide();
}
void UITween::SetTweenShow(UITween* item) {
    if (!ReportMissing(item)) item->SetShow();
}
void UITween::SetTweenTarget(UITween* item) {
    if (!ReportMissing(item)) item->SetTarget();
}
void UITween::SetTweenHide(UITween* item) {
    if (!ReportMissing(item)) item->SetHide();
}

// ---- several names ----
// Lists are copied first: a handler may edit the list it was reached through.

void UITween::ShowTween(const std::vector<std::string>& names, bool ingorePreState) {
    // The copy lives until the loop ends, so the view made from each name stays valid while
    // handlers run. A name listed twice is played twice when ingorePreState is true.
    for (const std::string& name : std::vector<std::string>(names)) ShowTween(std::string_view(name), ingorePreState);
}
void UITween::HideTween(const std::vector<std::string>& names, bool ingorePreState) {
    for (const std::string& name : std::vector<std::string>(names)) HideTween(std::string_view(name), ingorePreState);
}
void UITween::SetTweenShow(const std::vector<std::string>& names) {
    for (const std::string& name : std::vector<std::string>(names)) SetTweenShow(std::string_view(name));
}
void UITween::SetTweenTarget(const std::vector<std::string>& names) {
    for (const std::string& name : std::vector<std::string>(names)) SetTweenTarget(std::string_view(name));
}
void UITween::SetTweenHide(const std::vector<std::string>& names) {
    for (const std::string& name : std::vector<std::string>(names)) SetTweenHide(std::string_view(name));
}

// ---- several components ----

void UITween::ShowTween(const List& items, bool ingorePreState) {
    // Each reference is resolved right before its turn. If showing the first component destroys
    // the third, the third then reads as null and is passed over, and the rest still play.
    for (const auto& ref : List(items))
        if (UITween* t = ref.get(); t && (ingorePreState || !t->isShow)) t->Show();
}
void UITween::HideTween(const List& items, bool ingorePreState) {
    for (const auto& ref : List(items))
        if (UITween* t = ref.get(); t && (ingorePreState || !t->isHide)) t->Hide();
}
void UITween::SetTweenShow(const List& items) {
    for (const auto& ref : List(items))
        if (UITween* t = ref.get()) t->SetShow();
}
void UITween::SetTweenTarget(const List& items) {
    for (const auto& ref : List(items))
        if (UITween* t = ref.get()) t->SetTarget();
}
void UITween::SetTweenHide(const List& items) {
    for (const auto& ref : List(items))
        if (UITween* t = ref.get()) t->SetHide();
}
// The list form of the by-name toggle, with the same four outcomes; keep the two in step.
void UITween::ToggleToState(const List& items, bool showFlag, bool ingorePreState, bool withoutTween) {
    if (showFlag) {
        if (withoutTween)
            SetTweenTarget(items);
        else
            ShowTween(items, ingorePreState);
    } else {
        if (withoutTween)
            SetTweenHide(items);
        else
            HideTween(items, ingorePreState);
    }
}

// Registration decides what the by-name calls can reach. The pointer and list calls do not consult
// it, so they also work on a component that is not enabled.
void UITween::AddTweenToList(UITween* item) { Registry::Add(item); }
void UITween::RemoveTweenFromList(UITween* item) { Registry::Remove(item); }
// Hands out a separate vector of raw pointers. Later registrations do not show up in it, and its
// pointers do not turn null when a component is destroyed, so use it at once rather than storing
// it.
std::vector<UITween*> UITween::totalTweenList() { return Registry::Items(); }

// ---- this component ----

void UITween::PerformOnHideTweens(std::function<void()>) { Hide(); }
// Names are copied: a walk may reach code that renames or frees this component.
void UITween::ShowAllThisName() {
    // The guard looks at this component alone. Once it passes, the walk is forced, so others of
    // the same name that are already shown replay too; if this one is shown, none of them is
    // touched.
    if (!isShow) ShowTween(std::string(tweenName), true);
}
void UITween::HideAllThisName() {
    if (!isHide) HideTween(std::string(tweenName), true);
}
// Like ShowAllThisName but without the guard, so a repeat call replays the whole name. The
// temporary string lives to the end of the statement, which keeps the view passed on valid through
// the walk.
void UITween::ShowUIByName() { ShowTween(std::string(tweenName), true); }
void UITween::HideUIByName() { HideTween(std::string(tweenName), true); }
void UITween::SetUIShowByName() { SetTweenShow(std::string(tweenName)); }
void UITween::SetUITargetByName() { SetTweenTarget(std::string(tweenName)); }
void UITween::SetUIHideByName() { SetTweenHide(std::string(tweenName)); }
void UITween::DoTweenStartEvent() { TweenStartEvent.Invoke(); }
void UITween::DoTweenOverEvent() { TweenOverEvent.Invoke(); }

// Calling it again adds nothing once a group is found, so RecordLook can call it before each alpha
// reading.
void UITween::CheckAndAddCanvasGroup() {
    if (!GetCanvasGroup()) gameObject()->AddComponent<engine::CanvasGroup>();
}

// The field is written first because the colour update reads it back. SetGradientPosition also
// ends here, so a position set through the base changes the visible colour as well as the number.
void UITween::SetGradientValue(float value) {
    currentGradient = value;
    UpdateCurrentGradientColorValue();
}

// Needs no new position, so it can also repaint after colorGradient itself was edited.
void UITween::UpdateCurrentGradientColorValue() { SetUIComponentColor(colorGradient.Evaluate(currentGradient)); }

// The start event has its own delayed call of showDelayTime. The lambda holds a plain this, so the
// call is given this component as its owner; keep that when changing it.
void UITween::OnShowScheduled() {
    // Always on real time, even when the animation itself waits for game time.
    kits::Tweens::DelayedCall(showDelayTime, [this] { DoTweenStartEvent(); }, true).SetOwner(this);
}

// A jump to the show target raises neither event, so listeners cannot count on one for each change
// of look. Through ToggleToState without a tween, showing is silent here while hiding raises the
// completion event.
void UITween::OnJumped(ShowHideStage stage) {
    if (stage == ShowHideStage::ShowStart) DoTweenStartEvent();
    if (stage == ShowHideStage::Hide) DoTweenOverEvent();
}

// Runs the one-shot callback first and the completion event second. The callback may destroy this
// component, as panels do on closing, so no member may be touched after it until the component is
// known to be alive.
void UITween::OnAnimationComplete() {
    // Taken out before it runs, so a callback that sets a new one keeps it for the next time.
    if (OverCallBack) {
        // Held in a local, the function outlives the component if the call frees it.
        std::function<void()> callBack = std::move(OverCallBack);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
        // otherwise the next completion could find something to run.
        OverCallBack = nullptr;
        engine::Ref<UITween> self(this);
        callBack();
        // The reference reads as null once the component is gone. In that case the completion
        // event is skipped, since raising it would use a freed member.
        if (!self) return;
    }
    DoTweenOverEvent();
}

// The name is taken by value, so the view stays good even if a handler changes the string it came
// from.
void UITween::PlayName(std::string name, bool show) {
    if (show)
        ShowTween(std::string_view(name), true);
    else
        HideTween(std::string_view(name), true);
}

void UITween::OnEnable() { AddTweenToList(this); }
void UITween::OnDisable() { RemoveTweenFromList(this); }

// Translates the stored tweenType into the base's property. The switch has no default; a number
// outside the enum, such as 8, falls through to None, for which RecordLook and StoreLook do
// nothing.
ShowHideProperty UITween::AnimatedProperty() const {
    switch (tweenType) {
        case UITweenType::uiPosition: return ShowHideProperty::Position;
        case UITweenType::uiScale: return ShowHideProperty::Scale;
        case UITweenType::uiRotate: return ShowHideProperty::Rotation;
        case UITweenType::uiRectTransfrom: return ShowHideProperty::RectSize;
        case UITweenType::uiColor: return ShowHideProperty::Color;
        case UITweenType::CanvasGroupAlpha: return ShowHideProperty::CanvasAlpha;
        case UITweenType::FillAmount: return ShowHideProperty::FillAmount;
        case UITweenType::uiColorGradient: return ShowHideProperty::ColorGradient;
    }
    return ShowHideProperty::None;
}

// Supplies the three properties whose looks are stored in this class and leaves the others to the
// base. With startAlpha 0, showTargetAlpha 1 and hideAlpha 0.2, ShowTarget yields 1 and Hide
// yields 0.2. A stage that is neither ShowStart nor ShowTarget is treated as hide.
ShowHideValue UITween::StageValue(ShowHideProperty property, ShowHideStage stage) const {
    auto pick = [stage](float start, float target, float hide) -> ShowHideValue {
        if (stage == ShowHideStage::ShowStart) return start;
        if (stage == ShowHideStage::ShowTarget) return target;
        return hide;
    };
    switch (property) {
        case ShowHideProperty::CanvasAlpha: return pick(startAlpha, showTargetAlpha, hideAlpha);
        case ShowHideProperty::FillAmount: return pick(startFillAmont, showTargetFillAmont, hideFillAmont);
        case ShowHideProperty::ColorGradient:
            return pick(showStartColorGradient, showTargetColorGradient, hideColorGradient);
        default: return ShowHideTween::StageValue(property, stage);
    }
}

// ---- authoring ----

void UITween::UpdateShowStartValue() { RecordLook(ShowHideStage::ShowStart); }
void UITween::UpdateTargetValue() { RecordLook(ShowHideStage::ShowTarget); }
void UITween::UpdateHideValue() { RecordLook(ShowHideStage::Hide); }

// Walked in place, unlike the playback lists, so nothing reached from here may add to or remove
// from the list.
void UITween::UpdateShowStartValue(const List& items) {
    for (const auto& ref : items)
        if (ref) ref->UpdateShowStartValue();
}
void UITween::UpdateTargetValue(const List& items) {
    for (const auto& ref : items)
        if (ref) ref->UpdateTargetValue();
}
void UITween::UpdateHideValue(const List& items) {
    for (const auto& ref : items)
        if (ref) ref->UpdateHideValue();
}
void UITween::UpdateCurrentGradientColorValue(const List& items) {
    for (const auto& ref : items)
        if (ref) ref->UpdateCurrentGradientColorValue();
}

// Reads the animated property as it is now and stores it for the given stage. If the component
// that would supply the value is missing, it returns before storing and the earlier look is kept.
// Alpha differs: a missing canvas group is added instead, and that must come before ReadProperty.
void UITween::RecordLook(ShowHideStage stage) {
    const ShowHideProperty property = AnimatedProperty();
    switch (property) {
        case ShowHideProperty::Color:
            // isSprite decides which of the two is required, so an Image does not help a component
            // marked as a sprite.
            if (isSprite ? !GetSpriteRender() : !GetImage()) return;
            break;
        case ShowHideProperty::CanvasAlpha: CheckAndAddCanvasGroup(); break;
        case ShowHideProperty::FillAmount:
            if (!GetUIImage()) return;
            break;
        case ShowHideProperty::None: return;
        default: break;
    }
    StoreLook(property, stage, ReadProperty(property));
}

// The writing side of StageValue: both must pair a property with the same three fields, or a
// recorded look would not be the one played. Recording alpha 0.8 at ShowTarget, for example,
// changes showTargetAlpha and leaves startAlpha and hideAlpha alone.
void UITween::StoreLook(ShowHideProperty property, ShowHideStage stage, const ShowHideValue& value) {
    auto store = [stage, &value](auto& start, auto& target, auto& hide) {
        using V = std::decay_t<decltype(start)>;
        // The expected type comes from the field being written. If the value holds another type,
        // get_if gives null and nothing is stored, so no conversion takes place.
        const V* v = std::get_if<V>(&value);
        if (!v) return;
        (stage == ShowHideStage::ShowStart ? start : stage == ShowHideStage::ShowTarget ? target : hide) = *v;
    };
    switch (property) {
        case ShowHideProperty::Position: store(showStartPosition, showTargetPosition, hidePosition); break;
        case ShowHideProperty::Scale: store(showStartScale, showTargetScale, hideScale); break;
        case ShowHideProperty::Rotation: store(showStartAngle, showTargetAngle, hideAngle); break;
        case ShowHideProperty::RectSize: store(showStartSize, showTargetSize, hideSize); break;
        case ShowHideProperty::Color: store(showStartColor, showTargetColor, hideColor); break;
        case ShowHideProperty::CanvasAlpha: store(startAlpha, showTargetAlpha, hideAlpha); break;
        case ShowHideProperty::FillAmount: store(startFillAmont, showTargetFillAmont, hideFillAmont); break;
        case ShowHideProperty::ColorGradient:
            store(showStartColorGradient, showTargetColorGradient, hideColorGradient);
            break;
        case ShowHideProperty::None: break;
    }
}

// Lists what reflection can see of the class. OverCallBack is left out, being set from code. The
// text is independent of the C++ name: "GradientValue" leads to SetGradientValue, so a C++ rename
// need not alter the text.
void UITween::Describe(engine::TypeBuilder<UITween>& t) {
    t.Base<ShowHideTween>();
    t.Field("tweenType", &UITween::tweenType);
    t.Field("isHideFromTarget", &UITween::isHideFromTarget);
    t.Field("startAlpha", &UITween::startAlpha);
    t.Field("showTargetAlpha", &UITween::showTargetAlpha);
    t.Field("hideAlpha", &UITween::hideAlpha);
    t.Field("startFillAmont", &UITween::startFillAmont);
    t.Field("showTargetFillAmont", &UITween::showTargetFillAmont);
    t.Field("hideFillAmont", &UITween::hideFillAmont);
    t.Field("colorGradient", &UITween::colorGradient);
    t.Field("currentGradient", &UITween::currentGradient);
    t.Field("showStartColorGradient", &UITween::showStartColorGradient);
    t.Field("showTargetColorGradient", &UITween::showTargetColorGradient);
    t.Field("hideColorGradient", &UITween::hideColorGradient);
    t.Field("TweenStartEvent", &UITween::TweenStartEvent);
    t.Field("TweenOverEvent", &UITween::TweenOverEvent);
    t.Method("ShowAllThisName", &UITween::ShowAllThisName);
    t.Method("HideAllThisName", &UITween::HideAllThisName);
    t.Method("ShowUIByName", &UITween::ShowUIByName);
    t.Method("HideUIByName", &UITween::HideUIByName);
    t.Method("SetUIShowByName", &UITween::SetUIShowByName);
    t.Method("SetUITargetByName", &UITween::SetUITargetByName);
    t.Method("SetUIHideByName", &UITween::SetUIHideByName);
    t.Method("CheckAndAddCanvasGroup", &UITween::CheckAndAddCanvasGroup);
    // The cast chooses the member without arguments; a static overload taking a list has the same
    // name, and the bare address would be ambiguous.
    t.Method("UpdateCurrentGradientColorValue",
             static_cast<void (UITween::*)()>(&UITween::UpdateCurrentGradientColorValue));
    t.Method("GradientValue", &UITween::SetGradientValue);
}

}  // namespace Norvik::Widget
