#pragma once
// A world over a throwaway resource folder holding the shipped overlay, fade and loading-scene
// files and small stand-ins for the other build scenes (each with one marker object named
// "<Scene>Marker"), so scene-flow tests do not depend on what those scenes grow into.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/CoreTypes.h"
#include "core/sceneflow/SceneFlowTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/tests/ResourceFolder.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"

namespace sceneflowtest {

inline std::filesystem::path ShippedFolder() { return PARKWAY_RESOURCES_DIR; }

class SceneFlowTest : public ::testing::Test {
protected:
    SceneFlowTest() : tw(Prepare(folder)) {
        RegisterCoreTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterSceneFlowTypes(engine::TypeRegistry::Global());
    }

    static std::filesystem::path Prepare(const engine::testing::ResourceFolder& f) {
        for (const char* shipped :
             {"changer.json", "FadeCanvas.json", "Scenes/Loading.json", "Scenes/build.json",
              "Textures/SceneChangeOverlay.png"}) {
            std::filesystem::path to = f.root() / shipped;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(ShippedFolder() / shipped, to);
        }
        for (const char* scene : {"Spalsh_QRT", "Cover", "ingame", "Garage", "SceneSelect"})
            f.Write(std::string("Scenes/") + scene + ".json",
                    std::string(R"({ "objects": [ { "name": ")") + scene + R"(Marker" } ] })");
        return f.root();
    }

    // Steps frames until `done` holds (checked after each frame); the seconds that took, or -1
    // when it did not happen within `limit` seconds.
    template <class Pred>
    double StepUntil(Pred done, double limit = 5.0) {
        const double dt = tw.frameDt;
        for (int frame = 1; frame * dt <= limit + 1e-9; ++frame) {
            tw.Step(1, dt);
            if (done()) return frame * dt;
        }
        return -1.0;
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    static engine::GameObject* Overlay() { return engine::GameObject::Find("changer"); }

    engine::testing::ResourceFolder folder;
    engine::TestWorld tw;
};

}  // namespace sceneflowtest
