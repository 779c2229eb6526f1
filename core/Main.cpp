/*
 * Creates the global object on demand and answers questions about career progress from two kinds
 * of game data record. The user record is cached and supplies the current level number; level
 * records are looked up by a key built from a number. The next-level methods all start from
 * nowlevel + 1, and a record that is missing or keyless means there is no such level.
 */
#include "core/Main.h"

#include "core/helpers/FloatText.h"
#include "core/records/GameDataExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeInfo.h"

Main* Main::Sington() {
    // The reference tests false once the component is gone, so a later call builds a new object
    // instead of returning a dead one.
    if (!_mainSington) {
        engine::GameObject* object = engine::GameObject::Create("Main");
        engine::DontDestroyOnLoad(object);
        _mainSington = object->AddComponent<Main>();
        GameDataExtensions::InitGDEDataManager();
    }
    return _mainSington.get();
}

void Main::Awake() { GameDataExtensions::InitGDEDataManager(); }

std::shared_ptr<UserData> Main::GetUserData() {
    if (GameDataExtensions::IsNullOrEmpty(_userData)) GameDataExtensions::TryGetCustom<UserData>("UserData", _userData);
    return _userData;
}

std::string Main::GetLevelDataKey(int levelIndex) { return "level" + std::to_string(levelIndex); }

// Starts from an empty pointer, so unlike the user record nothing is cached here and each call
// does its own lookup.
std::shared_ptr<LevelData> Main::GetNowLevelData(int levelIndex) {
    std::shared_ptr<LevelData> level;
    GameDataExtensions::TryGetCustom<LevelData>(GetLevelDataKey(levelIndex), level);
    return level;
}

// With nowlevel 4 this fetches "level5". The user record must be available, since it is
// dereferenced directly.
std::shared_ptr<LevelData> Main::GetNextLevelData() { return GetNowLevelData(GetUserData()->nowlevel + 1); }

// Tests only whether the next key exists, without fetching the record: at nowlevel 4 the answer is
// true when there is no "level5".
bool Main::IsLastLevel() {
    if (GameDataExtensions::ExistKey(GetLevelDataKey(GetUserData()->nowlevel + 1))) return false;
    engine::Log(" Last Level");
    return true;
}

void Main::SetNextLevelUnlock() {
    std::shared_ptr<LevelData> next = GetNextLevelData();
    if (GameDataExtensions::IsNullOrEmpty(next)) {
        engine::Log(" Last Level");
        return;
    }
    next->isunlcok = true;
}

// Skipping makes sense only towards a level that exists and is still locked. At nowlevel 4 the
// result is true if "level5" is found with isunlcok false, and false if it is missing or already
// unlocked. Free mode answers first, before any level data is read.
bool Main::CanShowSkipLevelButton() {
    if (InFreeRide()) return false;
    bool canShow = true;
    std::shared_ptr<LevelData> next = GetNextLevelData();
    if (GameDataExtensions::IsNullOrEmpty(next)) {
        engine::Log(" Last Level");
        canShow = false;
    } else {
        engine::Log(next->Key());
        if (next->isunlcok) {
            engine::Log("Next Level unlocked");
            canShow = false;
        }
    }
    engine::Log("Can Show Skip Button : " + std::to_string(GetUserData()->nowlevel.get()) + " --> " +
                (canShow ? "True" : "False") + " -> Time: " +
                FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup())));
    return canShow;
}

std::vector<std::string> Main::GetKeysBySchema(std::string_view schemaName) {
    return GameDataExtensions::GetKeysList(schemaName);
}

bool Main::InFreeRide() { return ModeInfo::GetSington()->IsInFreeMode(); }

void Main::Describe(engine::TypeBuilder<Main>& t) {
    t.Base<engine::Script>();
    // Makes the method reachable by its name through the type description; the cached user record
    // is not described as a field.
    t.Method("SetNextLevelUnlock", &Main::SetNextLevelUnlock);
}
