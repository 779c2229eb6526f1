/*
 * Puts the types into the global registry and clears the analytics and demo-scene statics for each
 * test, because those outlive a single test's world. Tests then drive that world frame by frame: a
 * scene is requested, frames are stepped until it is the active one, and one more frame runs
 * before its components are used.
 */
#pragma once
// A fresh game world on the shipped resources, with the helpers the test-scene tests share.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "kits/analytics/AnalyticsSdk.h"
#include "tools/testscenes/SDKDemoScene.h"

class TestScenesFixture : public ::testing::Test {
protected:
    TestScenesFixture() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        kits::AnalyticsSdk::Reset();
        SDKDemoScene::count = 0;
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    // The condition is checked after a frame, so with a positive limit at least one frame runs
    // even if it already holds. The limit counts frameDt, not real time.
    bool StepUntil(const std::function<bool()>& done, double limit = 3.0) {
        for (double t = 0; t < limit; t += tw.frameDt) {
            tw.Step();
            if (done()) return true;
        }
        return false;
    }
    bool Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        if (!StepUntil([&] { return Scene() == scene; })) return false;
        tw.Step();  // the scene's components start
        return true;
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& e : tw.log().Entries())
            if (e.level == engine::LogLevel::Error) lines.push_back(e.message);
        return lines;
    }
    // Analytics events leave only after the start-up hold.
    void PastTheAnalyticsHold() { tw.StepSeconds(12, 0.5); }

    engine::TestWorld tw;
};
