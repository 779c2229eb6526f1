/*
 * Steps a test world frame by frame through a scene change: an overlay fades in, the loading scene
 * takes over, and the target named in Loading::loadName follows. Some tests start with
 * Loading::LoadScene, others set the name and open the loading scene directly, and the timed one
 * builds its own screen. Components may be destroyed on the way, so those checked across a scene
 * change are held in a Ref, which turns false when its object goes. The last test uses the real
 * resource folder to check that the shipped files are wired together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/FadeEffect.h"
#include "core/sceneflow/Loading.h"
#include "core/sceneflow/LoadingAnimate.h"
#include "core/sceneflow/LoadingBar.h"
#include "core/TimeManager.h"
#include "core/tests/SceneFlowTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;
using sceneflowtest::SceneFlowTest;

namespace {

// Serves as the tolerance for times, since StepUntil notices a change only at the end of a frame.
constexpr double kFrame = 1.0 / 60.0;

using LoadingTest = SceneFlowTest;

TEST_F(LoadingTest, GoesThroughTheLoadingSceneToTheTargetWhileTheGameWasPaused) {
    // Game time stands still from here, so the half second measured below shows that the fade does
    // not wait for scaled time.
    TimeManager::SetScale(0.0f);
    tw.Step();
    Loading::LoadScene("Garage", "Loading");
    EXPECT_EQ(Loading::loadName, "Garage");
    ASSERT_NE(Overlay(), nullptr);
    Ref<ChangeScene> change(Overlay()->GetComponent<ChangeScene>());

    double atLoading = StepUntil([] { return ActiveScene() == "Loading"; });
    EXPECT_NEAR(atLoading, 0.5, kFrame + 1e-6);
    EXPECT_EQ(change->nowalpha, 1.0f);  // opaque while the loading scene arrives
    Ref<Loading> loading(FindObjectOfType<Loading>());
    ASSERT_TRUE(loading);

    tw.Step();  // the loading scene starts: game time runs again
    EXPECT_EQ(Time::timeScale, 1.0f);
    // Taken once the scale is back at 1. Time::time would not advance while the game is paused, so
    // an earlier start would prove little about the one-second wait.
    const float startedAt = Time::time;
    EXPECT_FALSE(loading->isStart);
    StepUntil([&] { return loading->isStart; });
    EXPECT_NEAR(Time::time - startedAt, 1.0f, 2 * kFrame);
    EXPECT_FALSE(change);  // the overlay faded out meanwhile
    ASSERT_NE(loading->async(), nullptr);

    // StepUntil returns -1 when the time limit passes, so a result above 0 means the scene did
    // arrive.
    EXPECT_GT(StepUntil([] { return ActiveScene() == "Garage"; }, 1.0), 0.0);
    EXPECT_NE(GameObject::Find("GarageMarker"), nullptr);
    EXPECT_FALSE(loading);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

TEST_F(LoadingTest, TwoRequestsInOneFrameMakeOneOverlayAndTheLastNameWins) {
    Loading::LoadScene("Garage", "Loading");
    Loading::LoadScene("SceneSelect", "Loading");
    EXPECT_EQ(FindObjectsOfType<ChangeScene>().size(), 1u);
    // Collects the active scene after every frame. Garage missing from the set shows that the
    // first request was replaced, not just followed by the second. Untitled is the scene active
    // before any load.
    std::set<std::string> visited;
    StepUntil([&] {
        visited.insert(ActiveScene());
        return ActiveScene() == "SceneSelect";
    });
    EXPECT_EQ(visited, (std::set<std::string>{"Untitled", "Loading", "SceneSelect"}));
}

TEST_F(LoadingTest, AnEmptyOrUnknownTargetGoesToTheCoverWithAnError) {
    // Help is not among the scenes the fixture writes to its folder, so it stands for a name that
    // cannot be loaded.
    for (const char* target : {"", "Help"}) {
        tw.log().Clear();
        Loading::loadName = target;
        SceneManager::LoadScene("Loading");
        EXPECT_GT(StepUntil([] { return ActiveScene() == "Cover"; }), 0.0) << target;
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "going to Cover")) << target;
    }
}

TEST_F(LoadingTest, AHeldLoadStallsAtNinetyPercentAndTheBarShowsIt) {
    Loading::loadName = "ingame";
    SceneManager::LoadScene("Loading");
    tw.Step();
    Ref<Loading> loading(FindObjectOfType<Loading>());
    ASSERT_TRUE(loading);
    LoadingBar* bar = FindObjectOfType<LoadingBar>();
    ASSERT_NE(bar, nullptr);
    StepUntil([&] { return loading->isStart; });
    ASSERT_NE(loading->async(), nullptr);
    // Has to be set as soon as the operation exists, before the load can finish and switch scenes.
    // Held this way, the operation stops at 0.9, which the bar shows as 90%, until activation is
    // allowed again.
    loading->async()->allowSceneActivation = false;

    tw.Step(10);
    EXPECT_EQ(loading->progress, 90);
    EXPECT_FLOAT_EQ(loading->value, 0.9f);
    EXPECT_FLOAT_EQ(loading->image->fillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.9f);
    EXPECT_EQ(bar->text->text, "90%");
    EXPECT_EQ(ActiveScene(), "Loading");

    loading->async()->allowSceneActivation = true;
    tw.Step();
    EXPECT_EQ(ActiveScene(), "ingame");
}

TEST_F(LoadingTest, TimedModeFillsTheBarThenFadesIntoTheTarget) {
    Loading::loadName = "Garage";
    GameObject* screen = GameObject::Create("screen");
    auto makeChild = [&](const char* name) {
        GameObject* child = GameObject::Create(name);
        child->AddComponent<RectTransform>();
        child->transform()->SetParent(screen->transform());
        return child;
    };
    Image* fill = makeChild("fill")->AddComponent<Image>();
    Text* percent = makeChild("percent")->AddComponent<Text>();
    Loading* loading = screen->AddComponent<Loading>();
    // Mode and duration are set before the first step, so the countdown starts from 3 seconds with
    // no async load involved.
    loading->isAsync = false;
    loading->keepTime = 3.0f;
    loading->image = fill;
    LoadingBar* bar = screen->AddComponent<LoadingBar>();
    bar->loading = loading;
    // The bar and the loading component share one fill image, just as in the shipped scene, so
    // both must agree on its amount.
    bar->bar = fill;
    bar->text = percent;

    tw.StepSeconds(1.5);
    // Half of the 3 seconds gives 0.5. One frame moves the value by about 0.0056, so 0.02 leaves
    // room for three frames.
    EXPECT_NEAR(loading->value, 0.5f, 0.02f);
    // The value may be slightly off 0.5, so the expected text is worked out from it instead of
    // being fixed at 50%.
    EXPECT_EQ(percent->text, std::to_string(Loading::Percent(loading->value)) + "%");

    // keepTime counts down to zero, and the 1.5 seconds already stepped are added to get the full
    // duration.
    double fullAfter = 1.5 + StepUntil([&] { return loading->keepTime <= 0.0f; });
    EXPECT_NEAR(fullAfter, 3.0, kFrame + 1e-6);
    EXPECT_FLOAT_EQ(loading->value, 1.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(percent->text, "100%");
    EXPECT_EQ(FadeEffect::single(), nullptr);
    tw.Step();
    EXPECT_NE(FadeEffect::single(), nullptr);  // the frame after the bar is full

    EXPECT_GT(StepUntil([] { return ActiveScene() == "Garage"; }), 0.0);
    // The fade outlives the scene change and removes itself some frames after the target is
    // active.
    EXPECT_GT(StepUntil([] { return FadeEffect::single() == nullptr; }), 0.0);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

// The files the game ships, read from the real resource folder.
TEST(ShippedSceneFlowContent, TheOverlayFadeAndLoadingSceneBuildWithEverythingWired) {
    TestWorld tw;
    // This test has no fixture to register the types for it, so it does so before anything is
    // instantiated.
    RegisterCoreTypes(TypeRegistry::Global());
    kits::RegisterKitTypes(TypeRegistry::Global());
    RegisterSceneFlowTypes(TypeRegistry::Global());

    GameObject* changer = InstantiatePath("changer");
    ASSERT_NE(changer, nullptr);
    auto* change = changer->GetComponent<ChangeScene>();
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->overlay);
    EXPECT_NE(change->image, nullptr);
    EXPECT_FLOAT_EQ(change->overlay->color.a, 0.0f);

    GameObject* fadeCanvas = InstantiatePath("FadeCanvas");
    ASSERT_NE(fadeCanvas, nullptr);
    auto* fade = fadeCanvas->GetComponent<FadeEffect>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->fader);

    ASSERT_TRUE(SceneManager::LoadScene("Loading"));
    tw.Step(2);
    auto* loading = FindObjectOfType<Loading>();
    auto* bar = FindObjectOfType<LoadingBar>();
    auto* animate = FindObjectOfType<LoadingAnimate>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(animate, nullptr);
    EXPECT_TRUE(loading->isAsync);
    EXPECT_TRUE(loading->image);
    EXPECT_EQ(loading->image->type, Image::Type::Filled);
    // Compared by pointer, so a second Loading or another image in the scene would be noticed.
    EXPECT_EQ(bar->loading.get(), loading);
    EXPECT_EQ(bar->bar.get(), loading->image.get());
    EXPECT_TRUE(bar->text);
    EXPECT_EQ(animate->loading.get(), loading);
    EXPECT_TRUE(animate->car);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

}  // namespace
