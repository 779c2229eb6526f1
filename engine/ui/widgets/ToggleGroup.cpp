/*
 * Keeps the list of joined toggles and switches them so that one stays on. Toggles add and remove
 * themselves as they are enabled and disabled, and call NotifyToggleOn from their own setter. That
 * setter calls back into AnyTogglesOn, so the list and allowSwitchOff are read in the middle of a
 * switch.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Copy: switching a toggle off may make it leave or join groups.
    std::vector<Ref<Toggle>> others(toggles_.begin(), toggles_.end());
    for (auto& t : others) {
        // The toggle passed in must already be on: the others look for one that is on before they
        // agree to go off.
        if (!t || t.get() == toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this the last toggle would find none on and switch itself back on.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> all(toggles_.begin(), toggles_.end());
    for (auto& t : all) {
        if (!t) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    // More than one on (set up that way, or switched without notification): keep the first.
    std::vector<Toggle*> on = ActiveToggles();
    // With the first and third of three on, the first stays and the third goes off with its event.
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) {
    t.Base<UIBehaviour>();
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace engine
