// The menu driver taps like a finger: through the event system, only once a button has settled
// and nothing covers it, again when a tap changed nothing, and it gives up on a step that never
// gets done.
#include <gtest/gtest.h>

#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "tools/ToolsTypes.h"
#include "tools/autopilot/MenuDriver.h"

namespace {

// GetKeyDown is true only in the frame the key goes down, so a key held over several frames counts
// once.
class KeyWatcher : public engine::Script {
public:
    int backs = 0;
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++backs;
    }
};

class MenuDriverTest : public ::testing::Test {
protected:
    MenuDriverTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterToolsTypes(engine::TypeRegistry::Global());
        engine::GameObject* g = engine::GameObject::Create("Canvas");
        g->AddComponent<engine::RectTransform>();
        g->AddComponent<engine::Canvas>();
        canvas = g->transform();
        // The button covers x 200 to 360 and y 200 to 260; the tests place their covers and
        // movements relative to that.
        button = Box("Button", 200, 200, 160, 60)->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        driver = engine::GameObject::Create("Driver")->AddComponent<MenuDriver>();
        // Off by default here so that a stuck step does not ask the world to quit; the test about
        // getting stuck turns it on.
        driver->quitWhenStuck = false;
    }
    engine::Image* Box(const char* name, float x, float y, float w, float h) {
        engine::GameObject* g = engine::GameObject::Create(name);
        auto* rt = g->AddComponent<engine::RectTransform>();
        rt->SetParent(canvas, false);
        // With anchors and pivot all at the lower left, x and y are the box's corner and w and h
        // its plain size. Boxes added later are later siblings and so lie on top.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return g->AddComponent<engine::Image>();
    }
    // Without an until condition a single tap is enough to finish the step. The scene is the one
    // active when the step is made.
    MenuDriver::Step TapStep(std::function<bool()> until = {}, float timeout = 5) {
        return {"press", engine::SceneManager::GetActiveScene().name, "Canvas/Button", std::move(until), timeout};
    }

    engine::TestWorld tw;
    engine::Transform* canvas = nullptr;
    engine::Button* button = nullptr;
    MenuDriver* driver = nullptr;
    int clicks = 0;
};

TEST_F(MenuDriverTest, WaitsForWhatCoversTheButtonThenTapsItOnce) {
    engine::Image* cover = Box("Cover", 0, 0, 1280, 720);  // drawn after the button: on top
    driver->road = {TapStep()};
    // Two seconds is well inside the step's 5 second timeout, so the driver is still waiting when
    // the cover goes.
    tw.StepSeconds(2);
    EXPECT_EQ(clicks, 0);
    // The driver must hold back its tap altogether, not tap and hit the cover.
    EXPECT_EQ(driver->taps, 0);
    engine::Destroy(cover->gameObject());
    tw.StepSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver->finished);
}

TEST_F(MenuDriverTest, AMovingButtonIsTappedOnlyOnceItStandsStill) {
    driver->road = {TapStep()};
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    // Moves 3 units in every frame, so the button never rests while the loop runs; the tap may
    // come only in the second after it.
    for (int frame = 0; frame < 90; ++frame) {
        rect->SetAnchoredPosition({200.0f + 3.0f * frame, 200});
        tw.Step();
    }
    EXPECT_EQ(driver->taps, 0);
    tw.StepSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver->finished);
}

TEST_F(MenuDriverTest, TapsAgainWhileTheStepIsNotDone) {
    // Like a map that is chosen by the first tap and entered by the second.
    driver->road = {TapStep([this] { return clicks >= 2; })};
    // Leaves time for more than two taps, so a count of exactly 2 also shows that tapping stops
    // once the condition holds.
    tw.StepSeconds(4);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(driver->finished);
}

TEST_F(MenuDriverTest, AStepThatNeverGetsDoneStopsTheRoadWithItsName) {
    button->SetInteractable(false);
    // The first step times out after 2 of the 3 seconds played. The second is there to show that
    // the road halts: stepIndex stays 0 instead of moving on.
    driver->road = {TapStep({}, 2), TapStep()};
    driver->quitWhenStuck = true;
    tw.StepSeconds(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(driver->stuck);
    EXPECT_FALSE(driver->finished);
    EXPECT_EQ(driver->stepIndex, 0u);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Menu driver: stuck at 'press'"));
    EXPECT_TRUE(tw.world().quitRequested);
}

TEST_F(MenuDriverTest, TheBackKeyIsPressedUntilItsStepIsDone) {
    auto* watcher = engine::GameObject::Create("Keys")->AddComponent<KeyWatcher>();
    // A step with an empty path presses the back key instead of tapping a button, and its
    // condition reads the watcher's count. One press meets it, so a count above 1 would mean the
    // driver kept pressing.
    driver->road = {{"back", engine::SceneManager::GetActiveScene().name, "", [watcher] { return watcher->backs > 0; }}};
    tw.StepSeconds(1);
    EXPECT_EQ(watcher->backs, 1);
    EXPECT_TRUE(driver->finished);
}

}  // namespace
