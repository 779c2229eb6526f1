#pragma once
// The driving scene as shipped ("Scenes/ingame.json": rule, HUD, camera rig, driving controls),
// started over a throwaway resource folder that holds a plain test vehicle ("Bus/TestBus"), a
// small level template ("Level/Level2"), the free-ride template and stand-ins for the other build
// scenes, with game data of the test's own. Seams the rule reaches into unfinished parts are
// replaced by a recorder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "game/RegisterGameTypes.h"
#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/tests/ResourceFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/KitTypes.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/hud/CarParkUICtrl.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelSeams.h"
#include "ui/TwoStateButton.h"
#include "ui/UITween.h"
#include "vehicles/VehiclesTypes.h"

namespace ruletest {

// Level 2 pays 100 / 50 / 30 the first time a star is earned and 20 / 10 / 0 on later wins.
inline constexpr const char* kData = R"({
  "UserData": { "_gdeSchema": "UserData", "money": 100, "nowlevel": 2, "nowcar": "TestBus" },
  "level2": { "_gdeSchema": "LevelData", "isunlcok": true, "Time": 60,
              "mission1": "Park in the bay.", "mission2": "Use the indicators.", "mission3": "Do not hit anything.",
              "mission1bouns": 100, "mission2bouns": 50, "mission3bouns": 30,
              "mission1exBouns": 20, "mission2exBouns": 10, "mission3exBouns": 0 },
  "level3": { "_gdeSchema": "LevelData", "Time": 60 },
  "level4": { "_gdeSchema": "LevelData", "Time": 60 }
})";

class FakeSeams : public LevelSeams {
public:
    int celebrations = 0;

    void PlayCelebration(const engine::Vector3&, engine::Transform*) override { ++celebrations; }
};

class LevelRuleTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    LevelRuleTest() : tw(Prepare(folder)) {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
        RegisterVehiclesTypes(types);
    }
    void SetUp() override {
        UseData(kData);
        LevelSeams::Use(seams);
    }
    void TearDown() override {
        LevelSeams::Use(nullptr);
        UseShippedData();
    }

    static std::filesystem::path Prepare(const engine::testing::ResourceFolder& f) {
        const std::filesystem::path shipped = PARKWAY_RESOURCES_DIR;
        std::vector<std::filesystem::path> files = {
            "Scenes/ingame.json",    "Scenes/build.json",    "Scenes/Loading.json",
            "FadeCanvas.json",       "changer.json",         "Textures/SceneChangeOverlay.png",
            "MobileCarControl.json", "Arrow/ArrowMesh.json", "Arrow/ArrowMat.json",
            "PPAddCanvas.json",      "MobileScreenshotManager.json", "Weather/Sky.json",
            "Weather/Water.json",    "Level/Parts/Asphalt.json", "Level/Parts/Concrete.json",
            "Level/Parts/Grass.json"};
        for (const char* dir : {"HUD", "Textures/Ground"})
            for (const auto& png : std::filesystem::directory_iterator(shipped / dir))
                files.push_back(std::filesystem::path(dir) / png.path().filename());
        for (const auto& file : files) {
            std::filesystem::create_directories((f.root() / file).parent_path());
            std::filesystem::copy_file(shipped / file, f.root() / file);
        }
        for (const char* scene : {"Spalsh_QRT", "Cover", "Garage", "SceneSelect"})
            f.Write(std::string("Scenes/") + scene + ".json",
                    std::string(R"({ "objects": [ { "name": ")") + scene + R"(Marker" } ] })");
        f.Write("Audio/AudioSetup.json", R"({ "groups": {}, "playlists": { "InGame": { "clips": [] } } })");
        f.Write("Level/Level2.json",
                R"({ "name": "Level2", "children": [ { "name": "Goal", "position": [0, 0, 60] } ] })");
        f.Write("Level/Level_FreeMode.json", R"({ "name": "FreeMode" })");
        f.Write("Bus/TestBus.json", R"({
          "name": "TestBus", "tag": "Player", "position": [0, 0.5, -20],
          "components": [ { "type": "Rigidbody", "mass": 1000 }, { "type": "CarController" } ],
          "children": [ { "name": "Connect", "position": [0, 0.5, -5] } ] })");
        return f.root();
    }

    // The shipped audio setup and its clips in place of the fixture's empty one (before the
    // level starts, which makes the audio manager).
    void UseShippedAudio() {
        const std::filesystem::path shipped = std::filesystem::path(PARKWAY_RESOURCES_DIR) / "Audio";
        for (const auto& file : std::filesystem::directory_iterator(shipped))
            std::filesystem::copy_file(file.path(), folder.root() / "Audio" / file.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // Loads the driving scene and runs the rule's first frame.
    void StartLevel() {
        // A player reaches a level well after start-up, past the analytics hold of the first 10 s.
        tw.Step(1, 11.0);
        ASSERT_TRUE(engine::SceneManager::LoadScene("ingame"));
        tw.Step(1, kFrame);  // the scene arrives at the end of this frame
        tw.Step(1, kFrame);  // the rule starts
        rule = engine::FindObjectOfType<CarParkGameRule>();
        ui = engine::FindObjectOfType<CarParkUICtrl>();
        ASSERT_NE(rule, nullptr);
        ASSERT_NE(ui, nullptr);
    }

    // Frames until `done` holds; the real seconds that took, or -1 past `limit`.
    template <class Pred>
    double StepUntil(Pred done, double limit = 10.0) {
        for (int frame = 1; frame * kFrame <= limit + 1e-9; ++frame) {
            tw.Step(1, kFrame);
            if (done()) return frame * kFrame;
        }
        return -1.0;
    }
    void Wait(double seconds) { tw.StepSeconds(seconds, kFrame); }

    // The tween of that name, on an active object or not.
    static UITween* Tween(const std::string& name) {
        for (UITween* t : engine::FindObjectsOfType<UITween>(true))
            if (t->tweenName == name) return t;
        return nullptr;
    }
    static bool Shown(const std::string& name) {
        UITween* t = Tween(name);
        return t && t->isShow && t->gameObject()->activeInHierarchy();
    }
    // The button shows its selected look.
    static bool Selected(const TwoStateButton* button) {
        const auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        return image && button->icons.size() > 1 && image->sprite == button->icons[1];
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "(none)"; }
    // Earned stars 2 and 3 for the coming win (star 1 is the main mission's).
    void EarnStars(bool star2, bool star3) {
        rule->ingameMission->star2 = star2;
        rule->ingameMission->star3 = star3;
    }
    static std::shared_ptr<UserData> User() { return Main::Sington()->GetUserData(); }
    static std::shared_ptr<LevelData> Level(int n) { return Main::Sington()->GetNowLevelData(n); }
    // Log lines holding the text.
    size_t Count(const std::string& text) {
        size_t n = 0;
        for (const auto& e : tw.log().Entries())
            if (e.message.find(text) != std::string::npos) ++n;
        return n;
    }
    void PostWin() { kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "MissionComplete"); }

    engine::testing::ResourceFolder folder;
    engine::TestWorld tw;
    std::shared_ptr<FakeSeams> seams = std::make_shared<FakeSeams>();
    CarParkGameRule* rule = nullptr;
    CarParkUICtrl* ui = nullptr;
};

}  // namespace ruletest
