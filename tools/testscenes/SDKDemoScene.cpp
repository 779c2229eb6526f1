/*
 * Turns button presses and input fields into calls to the ad, analytics, rating, scene and time
 * services, and moves a dot toward the last tap in every frame. The static count links the parts:
 * the level index field and the analytics events write it, while the ad choice and each Start read
 * it. Awake can already request an ad before Start reports the counter. The ad and rating
 * singletons are looked up on use, and a missing one makes the action do nothing.
 */
#include "tools/testscenes/SDKDemoScene.h"

#include <charconv>

#include "core/TimeManager.h"
#include "core/menu/ExitGame.h"
#include "core/sceneflow/SceneLoading.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "services/AnalyticsEvent.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"

namespace {

// std::to_string writes six decimals, so the trimming of zeros stops at the point at the latest:
// 10.000000 becomes "10." and then "10", never "1".
std::string ScaleText(float scale) {
    std::string text = std::to_string(scale);
    // "1.000000" reads as "1", "0.500000" as "0.5".
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// The name is matched as a substring, not as a whole: "Game" would also match a scene called
// "SDKGameScene".
void SDKDemoScene::Awake() {
    // An empty game-scene name is part of every name, so such a panel shows an ad in each scene.
    if (enabled() && SceneLoading::GetCurrentSceneName().find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::Start() {
    engine::Log("SDKDemoScene -> Start ", this);
    // The dot's own place is its first target, so it rests until the first tap.
    if (dot) targetPosition = dot->position();
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
    // Sends no change event, since count already holds this value.
    if (levelIndexInputField) levelIndexInputField->SetTextWithoutNotify(std::to_string(count));
}

void SDKDemoScene::Update() {
    if (dot) {
        // A mouse press wins; a touch is read only when there was none, and only in the frame in
        // which it begins.
        if (engine::Input::GetMouseButtonDown(0)) targetPosition = engine::Input::mousePosition();
        else if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
        {
            const engine::Vector2 touch = engine::Input::GetTouch(0).position;
            targetPosition = engine::Vector3(touch.x, touch.y, 0.0f);
        }
        // The product is the longest step for this frame: 30 units per second over 0.02 s moves
        // the dot at most 0.6 units, and it never overshoots the target.
        dot->SetPosition(engine::Vector3::MoveTowards(dot->position(), targetPosition, speed * engine::Time::deltaTime));
    }
    if (timeScaleText) timeScaleText->text = ScaleText(TimeManager::scale());
}

void SDKDemoScene::ShowAd() {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    // Only a count of exactly 1 picks the house ad; 0, 2 and higher numbers pick the ordinary
    // interstitial.
    const auto kind = count == 1 ? SDKManager::InterstitialAdsType::InterstitialHouseAd
                                 : SDKManager::InterstitialAdsType::InterstitialAd;
    sdk->ShowInterstitialAds(kind, sdk->showHouseAdWhileNoInterstitialAds);
}

// The number must fill the whole text, hence the test that stop reached the end: "7x" gives 0
// although 7 was read. "99999999999" does not fit an int and gives 0 too. "-3" gives -3, but "+3"
// gives 0, because from_chars accepts no plus sign.
int SDKDemoScene::ParseCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

void SDKDemoScene::LevelIndexChange() {
    // Text that is no integer resets the counter to 0 instead of leaving the old number.
    if (levelIndexInputField) count = ParseCount(levelIndexInputField->text());
}

void SDKDemoScene::LoadCoverScene() { SceneLoading::LoadLevel(coverSceneName); }
void SDKDemoScene::LoadGameScene() { SceneLoading::LoadLevel(gameScenName); }
void SDKDemoScene::LoadLevel(std::string name) { SceneLoading::LoadLevel(name); }
// The new panel runs Awake and Start again, while count keeps its value because it is static.
void SDKDemoScene::Reload() { SceneLoading::LoadLevel(SceneLoading::GetCurrentSceneName()); }

bool SDKDemoScene::RequireLevelInput(std::string_view action) {
    if (levelInputField) return true;
    engine::LogError("SDKDemoScene." + std::string(action) + ": the level input field is not set", this);
    return false;
}

void SDKDemoScene::TriggerComplete() {
    if (!RequireLevelInput("TriggerComplete")) return;
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    if (!handler) return;
    // The callback tests this Ref, so a completion that arrives after the panel is gone shows
    // nothing.
    engine::Ref<SDKDemoScene> self(this);
    handler->CompleteLevel(levelInputField->text(), [self] {
        if (self) self->ShowWinmenuButton();
    });
}

void SDKDemoScene::ShowWinmenuButton() {
    engine::Log("Show Winmenu Buttons", this);
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    if (RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance()) handler->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::SetScale(0.0f); }
void SDKDemoScene::SetTimeScaleNormal() { TimeManager::SetScale(1.0f); }
void SDKDemoScene::QuitGame() { ExitGame::QuitGame(); }

// The field's text goes straight to the string overload, so an empty field cannot loop back
// through TestAnalyticsBound.
void SDKDemoScene::TestAnalytics() {
    if (RequireLevelInput("TestAnalytics")) TestAnalytics(levelInputField->text());
}

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    // Raised before sending: from 0, the first event reports 1, and the next ShowAd then picks the
    // house ad.
    ++count;
    AnalyticsEvent::LogEventHit(eventString, "Count:", count);
}

void SDKDemoScene::TestAnalyticsBound(std::string eventString) {
    if (eventString.empty())
        TestAnalytics();
    else
        TestAnalytics(eventString);
}

bool SDKDemoScene::DeleteAllStoredSettings(std::string_view confirmation) {
    // The comparison is exact, so letter case and stray blanks count. A refusal returns before the
    // stored settings are touched.
    if (confirmation != kDeleteConfirmation) {
        engine::LogError("DeleteAllStoredSettings refused: it deletes all progress; pass \"" +
                             std::string(kDeleteConfirmation) + "\" to confirm",
                         this);
        return false;
    }
    engine::Prefs::DeleteAll();
    engine::LogWarning("DeleteAllStoredSettings: every stored setting was deleted", this);
    return true;
}

void SDKDemoScene::Describe(engine::TypeBuilder<SDKDemoScene>& t) {
    t.Base<engine::Script>();
    t.Field("dot", &SDKDemoScene::dot);
    t.Field("speed", &SDKDemoScene::speed);
    t.Field("coverSceneName", &SDKDemoScene::coverSceneName);
    t.Field("gameScenName", &SDKDemoScene::gameScenName);
    t.Field("targetPosition", &SDKDemoScene::targetPosition);
    t.Field("levelInputField", &SDKDemoScene::levelInputField);
    t.Field("levelIndexInputField", &SDKDemoScene::levelIndexInputField);
    t.Field("timeScaleText", &SDKDemoScene::timeScaleText);
    t.Method("ShowAd", &SDKDemoScene::ShowAd);
    t.Method("LevelIndexChange", &SDKDemoScene::LevelIndexChange);
    t.Method("LoadCoverScene", &SDKDemoScene::LoadCoverScene);
    t.Method("LoadGameScene", &SDKDemoScene::LoadGameScene);
    t.Method("LoadLevel", &SDKDemoScene::LoadLevel);
    t.Method("Reload", &SDKDemoScene::Reload);
    t.Method("TriggerComplete", &SDKDemoScene::TriggerComplete);
    t.Method("ShowWinmenuButton", &SDKDemoScene::ShowWinmenuButton);
    t.Method("ShowRateme", &SDKDemoScene::ShowRateme);
    t.Method("ResetShowRateme", &SDKDemoScene::ResetShowRateme);
    t.Method("SetTimeScaleFreeze", &SDKDemoScene::SetTimeScaleFreeze);
    t.Method("SetTimeScaleNormal", &SDKDemoScene::SetTimeScaleNormal);
    t.Method("QuitGame", &SDKDemoScene::QuitGame);
    // Bound under the plain name, so that a button without a text still sends the field's text.
    t.Method("TestAnalytics", &SDKDemoScene::TestAnalyticsBound);
    // A tool action (toolrun ... --arg), never a button: without the confirmation it refuses.
    t.Method("DeleteAllStoredSettings", &SDKDemoScene::DeleteAllStoredSettingsBound);
}
