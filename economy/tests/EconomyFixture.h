#pragma once
// A fresh engine for the economy's tests: the shipped templates, game data of the test's own over
// a store that can outlive one engine, a wall clock moved by hand, and a rewarded-video readiness
// the test decides. Completed videos are reported through the services façade as the ad network
// would report them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "core/sceneflow/Loading.h"
#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/timers/OilAdder.h"
#include "economy/timers/PPSystem.h"
#include "economy/timers/TimerClock.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/tests/ResourceFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/graphics/Text.h"
#include "kits/KitTypes.h"
#include "services/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace economytest {

// 2026-12-31 23:00:00 UTC.
inline constexpr std::int64_t kNewYearsEve = 1798758000;

inline constexpr const char* kData = R"({
  "UserData": { "_gdeSchema": "UserData", "money": 12000, "nowlevel": 7, "gamePP": 3, "maxPP": 10,
                "ppAddTime": 360, "gameOil": 10, "MaxOil": 100, "oilAddTime": 1800 },
  "level7": { "_gdeSchema": "LevelData", "isunlcok": true, "Time": 60 },
  "level8": { "_gdeSchema": "LevelData", "Time": 60 },
  "level9": { "_gdeSchema": "LevelData", "isunlcok": true, "Time": 60 }
})";

class EconomyTest : public ::testing::Test {
public:
    EconomyTest() : tw(Prepare(folder)) {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
    }
    void SetUp() override {
        UseCountingStore(backing);
        UseData(kData);
        engine::WallClock::Use(wall);
        RewardVideo::UseReadiness([this] { return adReady; });
        engine::SceneManager::System().SetBuild(
            engine::BuildSettings({"Spalsh_QRT", "Cover", "Loading", "ingame", "Garage", "SceneSelect"}));
        Loading::loadName.clear();
    }
    void TearDown() override {
        engine::WallClock::Use(nullptr);
        RewardVideo::UseReadiness(nullptr);
        UseShippedData();
    }

    // As after a restart of the game on the same store: the timers and the records read anew.
    void Restart() {
        if (PPSystem::single) engine::DestroyImmediate(PPSystem::single->gameObject());
        if (OilAdder::sington) engine::DestroyImmediate(OilAdder::sington->gameObject());
        if (engine::GameObject* main = engine::GameObject::Find("Main")) engine::DestroyImmediate(main);
        UseData(kData);
    }
    std::shared_ptr<UserData> User() { return Main::Sington()->GetUserData(); }
    double Now() { return TimerClock::Now(); }
    void Away(std::int64_t seconds) { wall->Advance(seconds); }
    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        tw.Step(2);
    }
    // The ad network's report of a completed video, as it reaches the façade.
    void VideoCompletes() { SDKManager::Instance()->WatchRewardAdComplete(); }
    SDKComponent* VideoTarget() { return SDKManager::Instance()->rewardResultMessTarget.get(); }
    double StoredDue(const char* key) {
        return TimerClock::Parse(engine::Prefs::GetString(key)).value_or(-1);
    }

    template <class T>
    int Count() {
        return static_cast<int>(engine::World::Current().FindObjectsOfType<T>().size());
    }

    // The shipped dialog templates, and empty stand-ins for the build's scenes.
    static std::filesystem::path Prepare(const engine::testing::ResourceFolder& f) {
        for (const char* path : {"PPAddCanvas.json", "OilAddCanvas.json", "Dialog.json",
                                 "WidgetDatabase.json", "UIPrefab/ShopPanel.json",
                                 "UIPrefab/DailyPanel.json", "WatchAdToUnlockItem.json"}) {
            std::ifstream in(std::filesystem::path(PARKWAY_RESOURCES_DIR) / path, std::ios::binary);
            f.Write(path, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        for (const char* scene : {"Spalsh_QRT", "Cover", "Loading", "ingame", "Garage", "SceneSelect"})
            f.Write(std::string("Scenes/") + scene + ".json", R"({ "objects": [] })");
        return f.root();
    }

    engine::testing::ResourceFolder folder;
    engine::TestWorld tw;
    std::shared_ptr<engine::MemoryPrefsStore> backing = std::make_shared<engine::MemoryPrefsStore>();
    std::shared_ptr<engine::ManualWallClock> wall = std::make_shared<engine::ManualWallClock>(kNewYearsEve);
    bool adReady = false;
    // The text of the open message dialog, or "" when none is open.
    static std::string Tip() {
        InfoWindowsCtrl* dialog = InfoWindowsCtrl::sington.get();
        return dialog && dialog->info && !dialog->IsPendingDestroy() ? dialog->info->text : "";
    }
    static void CloseTip() {
        if (InfoWindowsCtrl::sington) InfoWindowsCtrl::sington->OnYes();
    }
};

}  // namespace economytest
