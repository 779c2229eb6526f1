#pragma once
// A career level played end to end: a fresh store, the shipped game data and resources, the
// driving scene "ingame" loaded at a chosen level with the shipped vehicle, and the autopilot
// with its mission report on an object that outlives the scene change. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "game/RegisterGameTypes.h"
#include "core/records/LevelData.h"
#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/rule/InGameMission.h"
#include "tools/ToolsTypes.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/MissionEventLog.h"
#include "tools/tests/TrafficContacts.h"

namespace career_test {

class CareerFixture {
public:
    static constexpr double kFrame = 1.0 / 60;

    CareerFixture() {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
        RegisterToolsTypes(types);
        types.Register<TrafficContacts>("CareerTrafficContacts");
        UseShippedData();
    }
    ~CareerFixture() { UseShippedData(); }

    // Loads "ingame" at `level` with the player and the report in place. The store is fresh
    // apart from what the test set before; a player gets here well after start-up, past the
    // analytics hold of the first seconds.
    bool Load(int level) {
        engine::Prefs::SetInt("UserData_nowlevel", level);
        tw.Step(1, 11.0);
        PickSteeringFor(level);
        engine::GameObject* player = engine::GameObject::Create("Autoplay");
        engine::DontDestroyOnLoad(player);
        pilot = player->AddComponent<Autopilot>();
        report = player->AddComponent<MissionEventLog>();
        if (!engine::SceneManager::LoadScene("ingame")) return false;
        tw.Step(2, kFrame);  // the scene arrives, the rule starts
        rule = LevelRuleLink::Rule();
        return rule != nullptr;
    }
    // Plays until the level is over or `seconds` of frames have run; the seconds it took.
    double PlayOut(double seconds = 400) {
        double t = 0;
        while (t < seconds && report->outcome == MissionEventLog::Outcome::Running) {
            tw.Step(1, kFrame);
            trafficSeen.Look();
            t += kFrame;
        }
        return t;
    }
    // Frames until `done` holds (or `seconds` pass).
    template <class Pred>
    bool PlayUntil(Pred done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            tw.Step(1, kFrame);
        }
        return done();
    }

    // A player who reads "Steer with the wheel" among the level's tasks picks the wheel layout in
    // the settings before playing; every other level is driven with the arrows.
    void PickSteeringFor(int level) {
        auto r = record(level);
        bool wheel = false;
        for (const std::string& task : {r->mission1.get(), r->mission2.get(), r->mission3.get()})
            wheel |= task.find("Steer with the wheel") != std::string::npos;
        engine::Prefs::SetInt("CtrlType", wheel ? 1 : 0);
    }

    InGameMission* mission() const { return rule ? rule->ingameMission.get() : nullptr; }
    std::shared_ptr<LevelData> record(int level) const { return Main::Sington()->GetNowLevelData(level); }
    int ReportCount(const std::string& text) {
        int n = 0;
        for (const auto& e : tw.log().Entries())
            n += e.message.rfind(MissionEventLog::kPrefix, 0) == 0 &&
                 e.message.find(text) != std::string::npos;
        return n;
    }
    // Paying gates on the main route (a taken reward's gate is gone soon after).
    int MainRouteCheckPoints() const {
        int n = 0;
        for (GuidePointNode* gate : engine::FindObjectsOfType<GuidePointNode>(true))
            n += gate->guideNodeReward && !gate->isOther;
        return n;
    }

    engine::TestWorld tw;
    Autopilot* pilot = nullptr;
    MissionEventLog* report = nullptr;
    CarParkGameRule* rule = nullptr;
    TrafficSeen trafficSeen;
};

}  // namespace career_test
