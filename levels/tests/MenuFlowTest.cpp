// The menus end to end on the shipped scenes, tapped the way a player would: splash, title,
// garage, mode panel, map, level, and into the driving scene through the loading scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "economy/timers/PPSystem.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "levels/selection/SceneButton.h"
#include "levels/selection/SceneSelect.h"

namespace {

class MenuFlowTest : public ::testing::Test {
protected:
    MenuFlowTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    bool StepUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += tw.frameDt) {
            tw.Step();
            if (done()) return true;
        }
        return false;
    }
    bool Reach(const std::string& scene, double limit = 15.0) {
        return StepUntil([&] { return Scene() == scene; }, limit);
    }
    // A tap on a button found by its path, once it is there.
    bool Tap(const char* path) {
        engine::GameObject* g = nullptr;
        StepUntil([&] { return (g = engine::GameObject::Find(path)) != nullptr; }, 3.0);
        if (!g) return false;
        tw.Step();  // a panel that just appeared starts first
        g->GetComponent<engine::Button>()->Press();
        return true;
    }

    engine::TestWorld tw;
};

TEST_F(MenuFlowTest, FromTheSplashThroughTheMenusIntoALevel) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(Reach("Cover"));
    EXPECT_EQ(engine::Prefs::GetInt("hasStartUpBefore", 0), 1);

    // The very first career tap drives at once.
    ASSERT_TRUE(Tap("Canvas/Menu/Career"));
    ASSERT_TRUE(Reach("Loading"));
    ASSERT_TRUE(Reach("ingame"));
    EXPECT_EQ(engine::Prefs::GetInt("isFirstEnterGame", 0), 1);

    // Back on the title, a career tap opens the garage; its play opens the mode panel.
    engine::SceneManager::LoadScene("Cover");
    ASSERT_TRUE(Reach("Cover", 1));
    ASSERT_TRUE(Tap("Canvas/Menu/Career"));
    ASSERT_TRUE(Reach("Garage"));
    ASSERT_TRUE(Tap("Canvas/Play"));
    PPSystem::Instance()->nowPP = 5;
    ASSERT_TRUE(Tap("Canvas/ModeSelectPanel(Clone)/Body/Play"));
    ASSERT_TRUE(Reach("SceneSelect"));

    // A map, then its levels, then play.
    SceneSelect* screen = nullptr;
    ASSERT_TRUE(
        StepUntil([&] { return (screen = SceneSelect::single.get()) && !screen->sceneButtons.empty(); }, 2));
    engine::GameObject* map = screen->sceneButtons[0]->gameObject();
    map->GetComponent<engine::Button>()->Press();
    map->GetComponent<engine::Button>()->Press();
    const int stamina = PPSystem::Instance()->nowPP;
    ASSERT_GT(stamina, 0);
    ASSERT_TRUE(Tap("Canvas/LevelPanel/TaskPanel/Play"));
    EXPECT_EQ(PPSystem::Instance()->nowPP, stamina - 1);
    ASSERT_TRUE(Reach("ingame"));
    EXPECT_TRUE(engine::GameObject::Find("GameRule"));
}

}  // namespace
