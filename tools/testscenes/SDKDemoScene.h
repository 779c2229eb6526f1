#pragma once
// The services test scene's main panel: interstitials chosen by a run-wide counter, the rate-me
// flow, analytics events, the time scale, plain scene loads and a dot that follows taps (to see
// that the game keeps drawing while an ad or a dialog is up). It can also wipe every stored
// setting, which is why that action wants a spelled-out confirmation and has no button.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class InputField;
class RectTransform;
class Text;
}  // namespace engine

class SDKDemoScene : public engine::Script {
public:
    // The argument DeleteAllStoredSettings needs before it deletes anything.
    static constexpr std::string_view kDeleteConfirmation = "DELETE ALL STORED SETTINGS";

    engine::Ref<engine::RectTransform> dot;
    float speed = 30.0f;  // units per second of game time
    std::string coverSceneName;
    std::string gameScenName;
    engine::Vector3 targetPosition;
    // Lives for the whole run and survives scene loads; never stored.
    static inline int count = 0;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::InputField> levelIndexInputField;
    engine::Ref<engine::Text> timeScaleText;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowAd();
    void LevelIndexChange();
    void LoadCoverScene();
    void LoadGameScene();
    void LoadLevel(std::string name);
    void Reload();
    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    void TestAnalytics();
    void TestAnalytics(const std::string& eventString);
    // Deletes every stored value (all progress, switches and counters) only when `confirmation`
    // is kDeleteConfirmation; anything else is refused with an error and deletes nothing.
    bool DeleteAllStoredSettings(std::string_view confirmation);

    // The integer a text spells, or 0 when it spells none.
    static int ParseCount(std::string_view text);

    static void Describe(engine::TypeBuilder<SDKDemoScene>& t);

private:
    // Scene bindings pass one text: empty sends the level field's text.
    void TestAnalyticsBound(std::string eventString);
    void DeleteAllStoredSettingsBound(std::string confirmation) { DeleteAllStoredSettings(confirmation); }
    bool RequireLevelInput(std::string_view action);
};
