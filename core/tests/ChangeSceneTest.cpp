/*
 * Runs scene changes frame by frame in a test world and watches the overlay's alpha, the active
 * scene, the running tweens and the error log. A test starts a change, steps until a condition
 * holds and compares the simulated time with what the fade speed predicts. The overlay destroys
 * itself when done, so it is held through a Ref, which turns false at that moment. The later tests
 * set a change against other loads and fades already under way, and against scene names that are
 * not in the build.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/FadeEffect.h"
#include "core/sceneflow/Loading.h"
#include "core/sceneflow/SceneLoading.h"
#include "core/TimeManager.h"
#include "core/tests/SceneFlowTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/graphics/RawImage.h"
#include "kits/tween/Tweens.h"

using namespace engine;
using sceneflowtest::SceneFlowTest;

namespace {

constexpr double kFrame = 1.0 / 60.0;

using ChangeSceneTest = SceneFlowTest;

TEST_F(ChangeSceneTest, OverlayFadesInOnRealTimeLoadsWhileOpaqueAndFadesOutInTheNewScene) {
    // With the time scale at zero, whatever still advances below must be running on unscaled time.
    TimeManager::SetScale(0.0f);
    tw.Step();
    GameObject* leftBehind = GameObject::Create("menu button");
    // The delay is far longer than the test, so this call can only end by being killed.
    kits::Tween running = kits::Tweens::DelayedCall(60.0f, [] {}).SetOwner(leftBehind);

    ChangeScene::StartChange("Cover", 2.0f);
    ASSERT_NE(Overlay(), nullptr);
    Ref<ChangeScene> change(Overlay()->GetComponent<ChangeScene>());
    ASSERT_TRUE(change);
    ChangeScene::StartChange("Garage", 2.0f);  // a change is running: dropped
    EXPECT_EQ(FindObjectsOfType<ChangeScene>().size(), 1u);
    EXPECT_EQ(change->loadName, "Cover");

    tw.StepSeconds(0.25);
    // At 2 alpha per second, 0.25 s gives 0.5. One frame moves alpha by 2/60, about 0.033, so the
    // tolerance allows for a single frame.
    EXPECT_NEAR(change->nowalpha, 0.5f, 0.04f);
    ASSERT_TRUE(change->overlay);
    EXPECT_NEAR(change->overlay->color.a, change->nowalpha, 1e-6f);
    EXPECT_NE(change->overlay->texture, nullptr);
    EXPECT_TRUE(running.IsActive());
    EXPECT_EQ(ActiveScene(), "Untitled");

    // StepUntil counts from here, so the quarter second already stepped is added: full black is
    // due 1 / 2 = 0.5 s after the start.
    double opaqueAt = 0.25 + StepUntil([&] { return !change->isOut; });
    EXPECT_NEAR(opaqueAt, 0.5, kFrame + 1e-6);
    EXPECT_EQ(change->nowalpha, 1.0f);
    EXPECT_FALSE(running.IsActive());  // killed before the load destroyed its owner
    EXPECT_EQ(ActiveScene(), "Cover");
    EXPECT_NE(GameObject::Find("CoverMarker"), nullptr);
    EXPECT_TRUE(change);  // survived the load

    double goneAfter = StepUntil([&] { return !change; });
    EXPECT_NEAR(goneAfter, 0.5, 2 * kFrame);
    EXPECT_EQ(Time::timeScale, 0.0f);  // the game stayed paused throughout
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

// The load kills only what belongs to the scene being left: a kept object's tweens and calls that
// belong to no object (a held load's release) run on.
TEST_F(ChangeSceneTest, TheLoadKillsOnlyTweensOfTheSceneBeingLeft) {
    GameObject* sceneObject = GameObject::Create("panel");
    GameObject* keptObject = GameObject::Create("kept");
    DontDestroyOnLoad(keptObject);
    int keptCalls = 0, freeCalls = 0;
    // One call is tied to its object by SetTarget, the next by SetOwner, and both through a
    // transform, so the object's scene has to be found from a component.
    kits::Tween ofScene = kits::Tweens::DelayedCall(0.8f, [] {}).SetTarget(sceneObject->transform());
    kits::Tween ofKept = kits::Tweens::DelayedCall(0.8f, [&] { ++keptCalls; }).SetOwner(keptObject->transform());
    kits::Tween ofNobody = kits::Tweens::DelayedCall(0.8f, [&] { ++freeCalls; });

    ChangeScene::StartChange("Cover", 2.0f);
    // Cover loads after about 0.5 s, before the 0.8 s delays run out, so an inactive call here was
    // killed and did not simply finish.
    StepUntil([] { return ActiveScene() == "Cover"; });
    EXPECT_FALSE(ofScene.IsActive());
    EXPECT_TRUE(ofKept.IsActive());
    EXPECT_TRUE(ofNobody.IsActive());
    // This brings the total to about 1 s, past the 0.8 s delay, so the surviving calls have fired
    // once.
    tw.StepSeconds(0.5);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(freeCalls, 1);
}

TEST_F(ChangeSceneTest, AChangeDuringAHeldLoadOrAKeptFadeLetsBothFinish) {
    // A test page's background load waits a second at 90 % for its release.
    GameObject* page = GameObject::Create("page");
    auto* loader = page->AddComponent<SceneLoading>();
    loader->loadingProcessInfoRoot = GameObject::Create("progress");
    loader->LoadScene("Garage");
    std::shared_ptr<AsyncOperation> held = loader->loadingAsync();
    ASSERT_NE(held, nullptr);
    ChangeScene::StartChange("Cover", 2.0f);
    EXPECT_GT(StepUntil([&] { return held->isDone(); }, 3.0), 0.0) << "the load stayed held";
    EXPECT_GT(StepUntil([] { return Overlay() == nullptr; }, 3.0), 0.0);

    // A kept scene-changing fade is half way to black when the overlay loads.
    FadeEffect::DoChangeScene("SceneSelect", 1.0f, 0.2f);
    Ref<FadeEffect> fade(FadeEffect::single());
    ASSERT_TRUE(fade);
    // This overlay is opaque after 0.5 s, when the one-second fade is at half. The fade still
    // reaches black and does its own load later, which is why SceneSelect and not Cover is the
    // final scene.
    ChangeScene::StartChange("Cover", 2.0f);
    EXPECT_GT(StepUntil([&] { return !fade; }, 4.0), 0.0) << "the fade stopped part way";
    EXPECT_EQ(ActiveScene(), "SceneSelect");
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(FadeEffect::single(), nullptr);
}

TEST_F(ChangeSceneTest, ScenesOutsideTheBuildAreRefusedBeforeAnythingHappens) {
    struct Case {
        const char* what;
        std::function<void()> request;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"overlay to Help", [] { ChangeScene::StartChange("Help", 2.0f); }, "'Help' is not in the build"},
        {"overlay to LevelSelect", [] { ChangeScene::StartChange("LevelSelect", 2.0f); },
         "'LevelSelect' is not in the build"},
        {"loading to Help", [] { Loading::LoadScene("Help", "Loading"); }, "'Help' is not in the build"},
        {"through a missing loading scene", [] { Loading::LoadScene("Garage", "LevelSelect"); },
         "'LevelSelect' is not in the build"},
    };
    for (const Case& c : cases) {
        // Set to a known name so that a refused request which had still changed it would show.
        Loading::loadName = "Cover";
        kits::Tween running = kits::Tweens::DelayedCall(60.0f, [] {});
        tw.log().Clear();
        c.request();
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.logged)) << c.what;
        EXPECT_EQ(Overlay(), nullptr) << c.what;
        // Forty frames are about 0.67 s, longer than the 0.5 s an overlay at speed 2 needs to
        // reach its load, so a change that had begun would be visible.
        tw.Step(40);
        EXPECT_TRUE(running.IsActive()) << c.what;
        EXPECT_EQ(Loading::loadName, "Cover") << c.what;
        EXPECT_EQ(ActiveScene(), "Untitled") << c.what;
        // The world is shared by all the cases, so the 60-second call is ended before the next
        // one.
        running.Kill();
    }
}

}  // namespace
