#pragma once
// Makes its toggles exclusive: at most one is on, and, unless allowSwitchOff, one always is.
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    // Switches every other toggle of the group off (notifying them when asked).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff and with none on, switches the first one on.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;

    static void Describe(TypeBuilder<ToggleGroup>& t);

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
