// The splash: logo timing, the held title load and the more-games list's time-out.
#include <fstream>
#include <vector>

#include "core/sceneflow/SplashScreen.h"
#include "core/tests/SceneFlowTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesTypes.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/screen/PromotMoreGamesList.h"

namespace sceneflowtest {
namespace {

// Adds a hand-built splash to the scene flow fixture. A test sets the stored start-up flag first
// if it wants a later start, then makes the splash and steps until a scene or state is reached.
class SplashScreenTest : public SceneFlowTest {
protected:
    // The more-games list belongs to the services, so their types are registered on top of what
    // the base fixture sets up.
    SplashScreenTest() { RegisterServicesTypes(engine::TypeRegistry::Global()); }

    SplashScreen* MakeSplash(int logos, const std::function<void(SplashScreen&)>& configure = {}) {
        engine::GameObject* canvas = engine::GameObject::Create("SplashCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* logo = engine::GameObject::Create("Logo");
        logo->transform()->SetParent(canvas->transform(), false);
        logo->AddComponent<engine::RectTransform>();
        auto* image = logo->AddComponent<engine::Image>();
        logo->SetActive(false);
        engine::GameObject* g = engine::GameObject::Create("Splash");
        // Kept inactive while it is filled in, so the component does not start before its image,
        // logo count and settings are in place.
        g->SetActive(false);
        auto* splash = g->AddComponent<SplashScreen>();
        splash->splashImage = image;
        splash->splashAnims.resize(static_cast<size_t>(logos));
        // An empty function tests false, so callers that are content with the defaults can leave
        // the argument out.
        if (configure) configure(*splash);
        g->SetActive(true);
        return splash;
    }
};

TEST_F(SplashScreenTest, TheLoadStartsOneSecondInWithOneLogoAndATenthWithTwo) {
    struct Case {
        int logos;
        double at;
    };
    for (const Case& c : std::vector<Case>{{1, 1.0}, {2, 0.1}}) {
        SCOPED_TRACE(c.logos);
        SplashScreen* splash = MakeSplash(c.logos);
        const double started = StepUntil([&] { return splash->async != nullptr; });
        // With one logo the load is due after 1.0 s, with two after 0.1 s. The margin of 2.5
        // frames covers the late start and the rounding to whole frames.
        EXPECT_NEAR(started, c.at, 2.5 * tw.frameDt);  // the object starts in the first frame
        // Removes this splash before the next case, so two of them never run side by side.
        engine::Destroy(splash->gameObject());
        tw.Step();
    }
}

TEST_F(SplashScreenTest, AFirstStartEntersTheTitleAfterTheLogoWithoutTheList) {
    // The splash goes with its scene in the frame it finishes: a handle, never a dangling pointer.
    engine::Ref<SplashScreen> splash(MakeSplash(2));
    // The handle is tested first, because the flag cannot be read once the splash is gone.
    const double finished = StepUntil([&] { return !splash || splash->hasFinishLogo; });
    // Two logos take 1.5 s + 1.0 s = 2.5 s. One frame of lateness is allowed, and the tiny extra
    // absorbs rounding.
    EXPECT_NEAR(finished, 2.5, tw.frameDt + 1e-6);  // 0.5 + 0.5 + 0.5, then 0.5 + 0.5
    // The first start leaves this mark; the tests below set it themselves to pose as a later
    // start.
    EXPECT_EQ(engine::Prefs::GetInt("hasStartUpBefore", 0), 1);
    EXPECT_GE(StepUntil([] { return ActiveScene() == "Cover"; }, 1.0), 0.0);
}

TEST_F(SplashScreenTest, ALaterStartWaitsTenSecondsForTheListThenEnters) {
    engine::Prefs::SetInt("hasStartUpBefore", 1);
    MakeSplash(1, [](SplashScreen& s) { s.showSplashLoadingAd = true; });
    // The limit lies above the ten-second wait, so a late entry is measured and not cut off.
    const double entered = StepUntil([] { return ActiveScene() == "Cover"; }, 12.0);
    EXPECT_NEAR(entered, SplashScreen::kMoreGamesListTimeout, 0.1);
}

TEST_F(SplashScreenTest, ALaterStartShowsTheReadyListOverTheTitle) {
    engine::Prefs::SetInt("hasStartUpBefore", 1);
    std::ifstream shipped(std::string(PARKWAY_RESOURCES_DIR) + "/PromotMoreGamesList.json");
    // The list's template is copied into the test's folder before the splash is made, because the
    // list is created during the first step.
    folder.Write("PromotMoreGamesList.json", std::string(std::istreambuf_iterator<char>(shipped), {}));
    MakeSplash(1);
    tw.Step();
    // The promoted list arrives (no server here: handed over directly).
    PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
    promotion->setEnablePromot(true);
    // A single default entry is enough to count as an arrived list.
    promotion->promotGames = {std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>()};
    PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Existing();
    ASSERT_TRUE(list);
    list->requireResourceReady = false;  // the shipped list also waits for the first games' icons
    const double entered = StepUntil([] { return ActiveScene() == "Cover"; }, 12.0);
    // Well under the ten-second time-out, so it was the ready list that let the title in, not the
    // end of the wait.
    EXPECT_LT(entered, 3.0);
    tw.Step();
    EXPECT_TRUE(list->InShowingPromotMoregameList());
    // The list outlasts the change to the title scene, so it is closed explicitly.
    list->CloseGameList();
}

TEST_F(SplashScreenTest, AFirstStartLeavesTheListUnmade) {
    MakeSplash(1);
    tw.Step();
    // Existing only looks the list up and does not create it. The start-up flag was not set, so
    // this counts as a first start.
    EXPECT_EQ(PromotSystem::PromotMoreGamesList::Existing(), nullptr);
}

TEST_F(SplashScreenTest, AFirstStartSceneOpensInsteadOfTheTitle) {
    // The loading ad is asked for on purpose, to show that going straight to a start scene
    // switches it off.
    SplashScreen* splash = MakeSplash(1, [](SplashScreen& s) {
        s.firstStartUpScene = "Garage";
        s.showSplashLoadingAd = true;
    });
    EXPECT_GE(StepUntil([] { return ActiveScene() == "Garage"; }, 3.0), 0.0);
    // The text is matched as the splash logs it, so its spelling has to stay the same in both
    // places.
    EXPECT_TRUE(tw.log().Contains("diable showSplashLoadingAd while directly enter Garage"));
    (void)splash;
}

TEST_F(SplashScreenTest, AFirstStartSceneOutsideTheBuildFallsBackToTheTitle) {
    // Neither scene is in the build. Each must log its own error, and the title must still open.
    MakeSplash(1, [](SplashScreen& s) {
        s.firstStartUpScene = "Help";
        s.preloadScene = "Nowhere";
    });
    EXPECT_GE(StepUntil([] { return ActiveScene() == "Cover"; }, 3.0), 0.0);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "'Help' is not in the build"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "'Nowhere' is not in the build"));
}

}  // namespace
}  // namespace sceneflowtest
