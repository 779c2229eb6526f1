/*
 * Turns a component's enable and disable callbacks into taking and dropping a freeze lock, with
 * its own game object as the lock's key. Both callbacks share the scene name test but have
 * separate override flags. The lock itself lives in TimeManager, so no frozen state is kept here.
 */
#include "core/TimeFreezer.h"

#include <algorithm>
#include <cctype>

#include "core/TimeManager.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

std::string Upper(std::string text) {
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void TimeFreezer::OnEnable() {
    if (alwaysFreeze || SceneMatchesKeyword()) FreezeTime();
}

void TimeFreezer::OnDisable() {
    // Consults alwaysUnFreeze, not alwaysFreeze, and reads the scene name afresh, so the scene
    // active at this moment decides.
    if (alwaysUnFreeze || SceneMatchesKeyword()) UnFreezeTime();
}

void TimeFreezer::FreezeTime() { FreezeTime(gameObject()); }
void TimeFreezer::UnFreezeTime() { UnFreezeTime(gameObject()); }
void TimeFreezer::FreezeTime(engine::GameObject* item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(engine::GameObject* item) { TimeManager::UnFreezeTime(item); }

bool TimeFreezer::SceneMatchesKeyword() const {
    // Both sides are put in upper case: keyword "menu" matches scene "MainMenu" because "MAINMENU"
    // contains "MENU".
    std::string scene = Upper(engine::World::Current().activeScene().name);
    for (const std::string& keyword : freezeTimeSceneKeywords)
        if (!keyword.empty() && scene.find(Upper(keyword)) != std::string::npos) return true;
    return false;
}

void TimeFreezer::Describe(engine::TypeBuilder<TimeFreezer>& t) {
    t.Base<engine::Script>();
    t.Field("alwaysFreeze", &TimeFreezer::alwaysFreeze);
    t.Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze);
    t.Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords);
    // FreezeTime is overloaded, so the cast is needed to pick the version without parameters; the
    // same goes for UnFreezeTime below.
    t.Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime));
    t.Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
}
