#pragma once
// The mode panel of the garage: a row of mode buttons, one selected, and play for the selected
// one. Locked modes show their lock and cannot be played.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class ModeSelectBaseButton;

class ModeSelect : public engine::Script {
public:
    static constexpr std::string_view LastChooseModeIndexPrefKey = "LastChooseModeIndex";
    static constexpr std::string_view kPanelTween = "ModelPanel";

    bool debugUnlock = false;
    bool autoHideInStart = true;
    bool initWithLockMode = false;
    static inline bool isFirstShowUp = true;
    bool onlyFirstShowInitWithLockMode = false;
    bool initWithLastMode = false;
    engine::Ref<ModeSelectBaseButton> currentModeButton;
    std::vector<engine::Ref<ModeSelectBaseButton>> modeList;

    int LastChooseModeIndex() const;
    void SetLastChooseModeIndex(int index);

    void OnModeSelect(ModeSelectBaseButton* button) { OnModeSelect(button, false); }
    void OnModeSelect(ModeSelectBaseButton* button, bool forceFresh);
    // Plays the selected mode; a locked one is refused.
    void OnPlayCurrentSeelctMode();
    void TogglePanel(bool flag) { TogglePanel(flag, false); }
    void TogglePanel(bool flag, bool init);
    void InitSelect();
    void GetModeList();
    void RefreshModeData() {}

    void Start() override;

    static void Describe(engine::TypeBuilder<ModeSelect>& t);
};
