#pragma once
// The global game object: one component on the object "Main", kept across scene loads and made on
// first use. It holds the one user record every caller changes and answers the career questions
// several screens ask (current and next level, last level, skip button, unlock the next level).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/LevelData.h"
#include "core/records/UserData.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class Main : public engine::Script {
public:
    // The instance, made with its object (and the game data) when none is alive.
    static Main* Sington();

    void Awake() override;

    // The cached user record, fetched again while it is missing or keyless.
    std::shared_ptr<UserData> GetUserData();

    static std::string GetLevelDataKey(int levelIndex);
    // A fresh level record; keyless when the level does not exist.
    std::shared_ptr<LevelData> GetNowLevelData(int levelIndex);
    std::shared_ptr<LevelData> GetNextLevelData();
    bool IsLastLevel();
    void SetNextLevelUnlock();
    bool CanShowSkipLevelButton();
    std::vector<std::string> GetKeysBySchema(std::string_view schemaName);

    static void Describe(engine::TypeBuilder<Main>& t);

private:
    static bool InFreeRide();

    std::shared_ptr<UserData> _userData;
    static inline engine::Ref<Main> _mainSington;
};
