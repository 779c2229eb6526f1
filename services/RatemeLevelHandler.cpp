/*
 * Decides when to ask for a rating and runs the caller's callback afterwards. A completed level
 * goes through CompleteLevel, which stores its id, recomputes whether a prompt is due, parks the
 * callback and then either opens the dialog or closes out at once. With
 * onlyShowDiaglogAfterGameCompleteMenu off, the dialog waits for the next scene load instead.
 * CheckCanShowRateme rebuilds the id lists and canShowDialgoNow from stored settings, so changes
 * must be saved before it is called.
 */
#include "services/RatemeLevelHandler.h"

#include <algorithm>
#include <exception>

#include "core/helpers/FloatText.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/InstantiateOrCreate.h"
#include "services/SDKManager.h"
#include "ui/dialogs/MessageBox.h"

namespace {

constexpr std::string_view kTemplatePath = "RatemeLevelHandler";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}
std::string GameTimeText() {
    return FloatText::Format(engine::Time::time);
}

}  // namespace

RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (instance) return instance.get();
    instance = engine::InstantiateOrCreate<RatemeLevelHandler>(kTemplatePath, "RatemeLevelHandler");
    return instance.get();
}

void RatemeLevelHandler::Awake() {
    // A second copy leaves before it touches settings or subscribes to scene loads, so its
    // listener id stays 0 and OnDestroy has nothing to remove.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    // Makes the ids stored so far the baseline, so only levels completed from here on count. With
    // 5 stored ids and an interval of 3 the prompt waits for the 8th. This and the count reset
    // must come before CheckCanShowRateme, which reads both.
    if (countLevelOnlyCurrentPlay)
        engine::Prefs::SetString(kPreLevelKey, engine::Prefs::GetString(kNowLevelKey, ""));
    if (countLimitOnlyCurrentPlay) {
        engine::Prefs::SetInt(kShowCountKey, 0);
        engine::Log("Rest Reteme Count Limit : " + std::to_string(engine::Prefs::GetInt(kShowCountKey, 0)));
    }
    CheckCanShowRateme();
    engine::Ref<RatemeLevelHandler> self(this);
    sceneLoadedListener_ =
        engine::SceneManager::sceneLoaded().Add([self](engine::Scene&, engine::LoadSceneMode) {
            if (self) self->OnSceneLoaded();
        });
}

void RatemeLevelHandler::OnDestroy() {
    if (sceneLoadedListener_) engine::SceneManager::sceneLoaded().Remove(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void RatemeLevelHandler::OnSceneLoaded() {
    // Tells ShowRatemeDialogWithCheck that the scene has changed since the last level was
    // reported, which makes it skip the dialog.
    sceneChangeFlagWhileDelay = true;
    if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow) {
        canShowDialgoNow = false;
        ShowRatemeDialog();
    }
}

void RatemeLevelHandler::CheckCanShowRateme() {
    String2List(nowLevelIds, engine::Prefs::GetString(kNowLevelKey, ""));
    String2List(preLevelIds, engine::Prefs::GetString(kPreLevelKey, ""));
    int shown = engine::Prefs::GetInt(kShowCountKey, 0);
    SDKManager* sdk = SDKManager::Instance();
    // A missing manager counts as not disabled.
    bool disabled = sdk && sdk->IsRatemeDisabled();
    engine::Log("now Ids (" + List2String(nowLevelIds) + " ) --> Old ids ( " + List2String(preLevelIds) +
                " ) + current Limit : " + std::to_string(shown) +
                " --> Limit In :" + std::to_string(showRatemeCountLimit));
    engine::Log(std::string("Is Diable : ") + BoolText(disabled));
    // With 2 ids at the last prompt, an interval of 3 and a limit of 2, five ids and one earlier
    // prompt make it due; a second earlier prompt would rule it out.
    canShowDialgoNow = static_cast<int>(nowLevelIds.size()) >=
                           static_cast<int>(preLevelIds.size()) + showRatemeLevelInterval &&
                       shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    sceneChangeFlagWhileDelay = false;
    // A replayed level changes nothing in the settings and skips the recheck, so canShowDialgoNow
    // keeps its last value.
    if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
        engine::Log(" Already have target ID : " + levelId);
        return;
    }
    nowLevelIds.push_back(levelId);
    // Saved before the recheck, which reloads the list from settings and would otherwise drop the
    // new id. Ids are joined by commas, so an id must not contain one.
    engine::Prefs::SetString(kNowLevelKey, List2String(nowLevelIds));
    CheckCanShowRateme();
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    CompleteLevelWithoutDialog(levelId);
    // Stored before the dialog step, since OnRatemeDialogClose takes the callback from this field.
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu)
        ShowRatemeDialogWithCheck();
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck(const std::function<void()>&) {
    engine::Log(std::string("ShowRateMeDialogWithCheck : ") + BoolText(sceneChangeFlagWhileDelay) +
                " canShowDialgoNow : " + BoolText(canShowDialgoNow) + " --> " + GameTimeText());
    if (!sceneChangeFlagWhileDelay && canShowDialgoNow)
        ShowRatemeDialog();
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // The prompt is counted before the box opens, so it uses up one of the allowed showings
    // whatever the answer.
    OnShowRateMe();
    const std::string product = engine::Application::productName;
    // The answers reach the handler through the registry, never through a pointer that could
    // outlive it, and close the box only after the handler has run the caller's callback.
    auto closeThen = [] {
        if (RatemeLevelHandler* handler = UnSafeInstance()) handler->OnRatemeDialogClose();
        if (MessageBox* box = MessageBox::_instance.get()) box->CloseMessageBox();
    };
    if (hasTwoLevel) {
        MessageBox::ShowYesNoDialog(
            "Are you enjoying " + product + " ?", "Yes", [product] { MessageBox::ShowRatepanel(product); },
            "No", [closeThen] { closeThen(); });
    } else {
        MessageBox::ShowYesNoDialog(
            "Would you like to rate us?", "Yes",
            [closeThen] {
                closeThen();
                // The rate page also stops later prompts.
                if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
            },
            "No", [closeThen] { closeThen(); });
    }
    // Without a box on screen nobody could answer: the caller's callback must still run.
    if (!MessageBox::_instance) {
        engine::LogError("Rate me: no message box to ask with; the prompt counts as answered later");
        OnRatemeDialogClose();
    }
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    engine::Log("OnRatemeDialogClose : " + GameTimeText());
    if (!onCloseCallBack) return;
    // The field is emptied before the call, so a second close finds nothing to run and a callback
    // set during the call survives. A moved-from std::function has an unspecified state, hence the
    // explicit nullptr.
    std::function<void()> callBack = std::move(onCloseCallBack);
    onCloseCallBack = nullptr;
    // A throwing callback is logged and swallowed here, so the button actions can go on and close
    // the box.
    try {
        callBack();
    } catch (const std::exception& e) {
        engine::LogError(std::string("Rate me close callback failed: ") + e.what());
    } catch (...) {
        engine::LogError("Rate me close callback failed");
    }
}

void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    // With both values saved, the recheck turns canShowDialgoNow off for any positive interval: 5
    // ids now match 5 at the last prompt, and with an interval of 3 the next is due at 8.
    CheckCanShowRateme();
}

void RatemeLevelHandler::UpdatePreLevel() {
    engine::Prefs::SetString(kPreLevelKey, engine::Prefs::GetString(kNowLevelKey, ""));
}

void RatemeLevelHandler::AddShowRateMe() {
    engine::Prefs::SetInt(kShowCountKey, engine::Prefs::GetInt(kShowCountKey, 0) + 1);
}

void RatemeLevelHandler::ResetRatemeKeys() {
    engine::Prefs::DeleteKey(kNowLevelKey);
    engine::Prefs::DeleteKey(kPreLevelKey);
    engine::Prefs::DeleteKey(kShowCountKey);
}

// Reads the stored text directly, so it needs no handler instance.
int RatemeLevelHandler::PlayedLevelCount() {
    std::vector<std::string> ids;
    String2List(ids, engine::Prefs::GetString(kNowLevelKey, ""));
    return static_cast<int>(ids.size());
}

std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += ",";
        text += list[i];
    }
    return text;
}

// Every comma separates, so "a,,b" gives three parts, and empty text gives one empty part, not an
// empty list.
std::vector<std::string> RatemeLevelHandler::String2Array(std::string_view text) {
    std::vector<std::string> parts;
    while (true) {
        size_t comma = text.find(',');
        parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

void RatemeLevelHandler::String2List(std::vector<std::string>& list, std::string_view text) {
    list = String2Array(text);
    // Drops that one empty part, so an unset key counts as 0 levels instead of 1.
    if (!list.empty() && list.front().empty()) list.erase(list.begin());
}

void RatemeLevelHandler::Describe(engine::TypeBuilder<RatemeLevelHandler>& t) {
    t.Base<engine::Script>();
    t.Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval);
    t.Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay);
    t.Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit);
    t.Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay);
    t.Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel);
    t.Field("onlyShowDiaglogAfterGameCompleteMenu",
            &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu);
    t.Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog);
    t.Method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose);
    t.Method("ResetRatemeKeys", &RatemeLevelHandler::ResetRatemeKeys);
}
