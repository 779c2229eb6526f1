/*
 * Start takes the list from SetVersionActions and CheckAndInvoke walks it in order, running each
 * entry whose stored integer is not yet 1. An entry that throws is caught inside its own call, so
 * the ones after it still run.
 */
#include "services/info/AppVersionAction.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    // Name 1.2 with code 7 gives the key "VersionAction (1.2:7)"; editing either string makes a
    // new key, and the action runs once more.
    const std::string key = prefsKey();
    if (engine::Prefs::GetInt(key, 0) == 1) {
        engine::Log(key + " Has Been Invoke Addition Action");
        return;
    }
    engine::Prefs::SetInt(key, 1);
    engine::Log(key + " begin Invoke Addition Action");
    try {
        if (additionAction) additionAction();
        engine::Log(key + " end Invoke Addition Action");
    } catch (const std::exception& e) {
        engine::LogError(key + " exception Invoke Addition Action : " + e.what());
    } catch (...) {
        engine::LogError(key + " exception Invoke Addition Action : unknown");
    }
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& list) {
    for (const VersionAction& action : list) action.CheckAndInvokeVersionAction();
    engine::Log("End VersionAction Checker");
}

void AppVersionAction::Start() {
    VersionAction::CheckAndInvoke(SetVersionActions());
}

void AppVersionAction::Describe(engine::TypeBuilder<AppVersionAction>& t) {
    t.Base<engine::Script>();
}
