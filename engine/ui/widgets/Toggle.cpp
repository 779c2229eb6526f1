/*
 * Keeps an on/off value in step with its group, its check mark and its listeners. Clicks and both
 * setters end in Set, which changes the value, lets an active group react, fades the mark and then
 * may raise the event. Membership follows the enabled state: group_ is the group asked for,
 * joined_ the one that lists this toggle now.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    group_ = group;
    // A disabled toggle only remembers the group here; OnEnable joins it later.
    if (isActiveAndEnabled()) JoinGroup(group.get());
    if (isOn_ && group_ && group_->isActiveAndEnabled() && isActiveAndEnabled()) group_->NotifyToggleOn(this);
}

void Toggle::JoinGroup(ToggleGroup* group) {
    if (joined_.get() == group) return;
    if (ToggleGroup* old = joined_.get()) old->UnregisterToggle(this);
    joined_ = group;
    if (group) group->RegisterToggle(this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked, so AnyTogglesOn counts the new value: switching off the
    // only toggle on finds none, and true is put back below.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group that may not be empty stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* mark = graphic.get()) mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group_.get());
    PlayEffect(true);
}

void Toggle::OnDisable() {
    JoinGroup(nullptr);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>();
    t.Field("toggleTransition", &Toggle::toggleTransition);
    t.Field("graphic", &Toggle::graphic);
    t.Property("group", &Toggle::group, &Toggle::SetGroup);
    // Uses the silent setter, so setting this property does not raise onValueChanged.
    t.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    t.Field("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace engine
