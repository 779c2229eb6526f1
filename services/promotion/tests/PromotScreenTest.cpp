// The promotion canvas following the screen's orientation, and the launch more-games list's
// readiness check, show request and closing.
#include <gtest/gtest.h>

#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasScaler.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/screen/PromotCanvasOrientation.h"
#include "services/promotion/screen/PromotMoreGamesList.h"
#include "services/promotion/tests/PromotViewSupport.h"

namespace {

using namespace PromotSystem;
using namespace promot_test;
using engine::ScreenOrientation;
using engine::Screen;
using engine::Vector2;

// Puts the screen back as the other tests expect it.
struct ScreenState {
    // Screen's settings are static and outlive each test's world, so a test that turns the screen
    // would otherwise change the starting point of the next one.
    ~ScreenState() {
        Screen::orientation = ScreenOrientation::LandscapeLeft;
        Screen::requestedOrientation = ScreenOrientation::AutoRotation;
        Screen::deviceOrientation = engine::DeviceOrientation::Unknown;
        Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = true;
        Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = true;
    }
};

class PromotOrientation : public ::testing::Test {
protected:
    PromotOrientation() { RegisterAllTypes(); }

    // Builds the canvas inactive, because enabling the orientation component already reads these
    // fields and may turn the canvas. The caller activates the parent once the screen and the
    // rules are set.
    PromotCanvasOrientation* MakeCanvas(Vector2 reference, bool setDevice = false) {
        engine::GameObject* canvas = UiObject("Canvas");
        canvas->SetActive(false);
        scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = reference;
        auto* o = UiPart<PromotCanvasOrientation>("Orientation", canvas);
        portraitItem = UiObject("PortraitOnly", canvas);
        landscapeItem = UiObject("LandscapeOnly", canvas);
        o->portraitStateItems = {portraitItem};
        o->landscapeStateItems = {landscapeItem};
        o->setDeviceOrientation = setDevice;
        // Keeping the frame numbers rather than a bare count lets a test check both how many turns
        // were reported and in which frame.
        o->_canvasOrientationChangeEvent.AddListener([this] { turnsAtFrame.push_back(engine::Time::frameCount); });
        return o;
    }

    // Declared before the world so that it is destroyed after it. Components disabled while the
    // world goes down can still write to Screen, and the defaults have to be put back after that.
    ScreenState restore;
    engine::TestWorld tw;
    engine::CanvasScaler* scaler = nullptr;
    engine::GameObject* portraitItem = nullptr;
    engine::GameObject* landscapeItem = nullptr;
    std::vector<int> turnsAtFrame;
};

TEST_F(PromotOrientation, CanvasTurnsOncePerScreenTurnAfterTheDelay) {
    // 800 × 600 is already landscape, like the screen, so the first frames must leave the
    // reference resolution alone.
    PromotCanvasOrientation* o = MakeCanvas({800, 600});
    o->gameObject()->transform()->parent()->gameObject()->SetActive(true);
    tw.Step(3);
    EXPECT_EQ(scaler->referenceResolution, Vector2(800, 600));
    EXPECT_TRUE(landscapeItem->activeSelf());
    EXPECT_FALSE(portraitItem->activeSelf());

    Screen::orientation = ScreenOrientation::Portrait;
    tw.StepSeconds(0.9);
    EXPECT_EQ(scaler->referenceResolution, Vector2(800, 600));  // still within the delay after enabling
    // Together with the 0.9 s before, this passes one second since enabling, and the pending
    // portrait turn is carried out.
    tw.StepSeconds(0.2);
    // A turn swaps the two sides of the reference resolution, here 800 × 600 to 600 × 800, and
    // switches the item lists with it.
    EXPECT_EQ(scaler->referenceResolution, Vector2(600, 800));
    EXPECT_TRUE(portraitItem->activeSelf());
    EXPECT_FALSE(landscapeItem->activeSelf());
    tw.Step(60);
    EXPECT_EQ(turnsAtFrame.size(), 1u);  // once for the turn, not every frame

    // Held the other way round: the same classification, no turn.
    Screen::orientation = ScreenOrientation::PortraitUpsideDown;
    tw.Step(30);
    // Portrait to landscape is the second real turn. The later change from LandscapeRight to
    // LandscapeLeft stays within landscape, so the count remains 2.
    Screen::orientation = ScreenOrientation::LandscapeRight;
    tw.Step(30);
    EXPECT_EQ(scaler->referenceResolution, Vector2(800, 600));
    EXPECT_EQ(turnsAtFrame.size(), 2u);
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    tw.Step(30);
    EXPECT_EQ(turnsAtFrame.size(), 2u);
    EXPECT_EQ(PromotCanvasOrientation::screenOrientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(PromotOrientation, TheTurnEventComesAtTheEndOfTheFrameItStartedIn) {
    Screen::orientation = ScreenOrientation::Portrait;
    PromotCanvasOrientation* o = MakeCanvas({800, 600});
    // The number is taken before enabling, because the frame counter moves on only with the next
    // step.
    const int frame = engine::Time::frameCount;
    o->gameObject()->transform()->parent()->gameObject()->SetActive(true);  // enabling checks at once
    EXPECT_EQ(scaler->referenceResolution, Vector2(600, 800));
    // The resolution is swapped inside SetActive, but listeners hear of it only when the frame
    // ends. Code that reacts to the event therefore runs later than the turn itself.
    EXPECT_TRUE(turnsAtFrame.empty());
    tw.Step();
    // The step advances the counter first and then ends the frame, so the event carries frame + 1,
    // and it comes once.
    EXPECT_EQ(turnsAtFrame, (std::vector<int>{frame + 1}));
}

TEST_F(PromotOrientation, DeviceRulesApplyWhileEnabledAndTheOldOnesAfter) {
    PromotCanvasOrientation* o = MakeCanvas({1280, 720}, true);
    o->targetScreenOrientation.orientation = ScreenOrientation::Portrait;
    o->targetScreenOrientation.autorotateToPortrait = true;
    // The old rules are filled in by hand, with values that differ from the target in every flag
    // checked below, so that the way back can be told from the way in.
    o->oldScreenOrientation.orientation = ScreenOrientation::LandscapeLeft;
    o->oldScreenOrientation.autorotateToLandscapeLeft = true;
    o->oldScreenOrientation.autorotateToLandscapeRight = true;
    o->gameObject()->transform()->parent()->gameObject()->SetActive(true);
    EXPECT_EQ(Screen::orientation, ScreenOrientation::Portrait);
    EXPECT_TRUE(Screen::autorotateToPortrait);
    // The target never set this flag. Enabling writes the whole set of flags, so one left at false
    // switches that direction off as well.
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft);
    // Disabling is what applies the old rules, again flags and orientation together.
    o->SetEnabled(false);
    EXPECT_EQ(Screen::orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::autorotateToLandscapeRight);
    EXPECT_FALSE(Screen::autorotateToPortrait);

    // An unknown orientation changes nothing.
    o->targetScreenOrientation.orientation = ScreenOrientation::Unknown;
    o->ChangeDeviceToTargetScreenOrientation();
    EXPECT_EQ(Screen::orientation, ScreenOrientation::LandscapeLeft);
}

TEST_F(PromotOrientation, AutoRotationThatForbidsTheScreenTurnsItThenHandsBack) {
    // One row gives whether landscape right is allowed, how the device is held, and where the
    // screen must end up. Landscape left is allowed in each row, and it wins unless right is both
    // allowed and the way the device is held.
    struct Case {
        const char* name;
        bool allowRight;
        engine::DeviceOrientation held;
        ScreenOrientation turned;
    };
    const Case cases[] = {
        {"to landscape left", false, engine::DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft},
        {"to landscape right, held so", true, engine::DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
        {"right allowed but not held so", true, engine::DeviceOrientation::Portrait, ScreenOrientation::LandscapeLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Portrait is not among the directions the target allows below, so enabling cannot leave
        // the screen as it is.
        Screen::orientation = ScreenOrientation::Portrait;
        Screen::deviceOrientation = c.held;
        PromotCanvasOrientation* o = MakeCanvas({720, 1280}, true);
        o->targetScreenOrientation.orientation = ScreenOrientation::AutoRotation;
        o->targetScreenOrientation.autorotateToLandscapeLeft = true;
        o->targetScreenOrientation.autorotateToLandscapeRight = c.allowRight;
        o->oldScreenOrientation.orientation = ScreenOrientation::Unknown;
        o->gameObject()->transform()->parent()->gameObject()->SetActive(true);
        EXPECT_EQ(Screen::orientation, c.turned);
        // orientation shows where the screen stands now, while requestedOrientation holds the rule
        // in force. The forced turn must end with AutoRotation requested again, or the screen
        // would stay locked to that one direction.
        EXPECT_EQ(Screen::requestedOrientation, ScreenOrientation::AutoRotation);
        // Without this, the canvas of one row would still be enabled and react to the screen
        // changes of the next.
        engine::DestroyImmediate(o->transform()->parent()->gameObject());
    }
    ScreenOrientationConfig config;
    config.tempName = "Menu";
    config.autorotateToPortrait = true;
    // Only portrait is set and the third flag prints True, so the text does not begin with the
    // portrait flags.
    EXPECT_EQ(config.ToString(), "Menu Config AutoRotation:False,False,True,False");
    // One portrait flag makes both portrait directions available; with no landscape flag set,
    // neither landscape direction should be.
    EXPECT_TRUE(config.IsAvailableOrientation(ScreenOrientation::PortraitUpsideDown));
    EXPECT_FALSE(config.IsAvailableOrientation(ScreenOrientation::LandscapeRight));
}

// ---- the launch more-games list ----

class PromotLaunchList : public ::testing::Test {
protected:
    // The manager gets its first frame here, before a test writes to its lists.
    PromotLaunchList() {
        RegisterAllTypes();
        manager = PromotSystemManagers::Instance();  // no server: its lists are set by the test
        tw.Step();
    }
    // The time scale is static too, and a test may end with the list still up and time frozen, so
    // it is set back to 1 for the next one.
    ~PromotLaunchList() override { TimeManager::SetScale(1.0f); }

    // Replaces the promoted list with n games named g0, g1 and so on that carry no resources. The
    // promotion flag is switched on as well, since readiness checks answer false while it is off.
    void HaveGames(int n) {
        manager->setEnablePromot(true);
        manager->promotGames.clear();
        for (int i = 0; i < n; ++i) {
            auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
            g->game_id = "g" + std::to_string(i);
            manager->promotGames.push_back(g);
        }
    }
    // Steps until the time since the world started reaches `seconds` of real time.
    void RunTo(double seconds) {
        while (engine::Time::realtimeSinceStartup() < seconds - 1e-6) tw.Step();
    }
    // The panel of the game's template, asking only for the promoted list (the template also
    // wants the first games' icons).
    PromotMoreGamesList* List() {
        // Instance() returns the living panel or makes a new one. As requireResourceReady is
        // cleared on each call, a test that wants it must set it after calling List().
        PromotMoreGamesList* panel = PromotMoreGamesList::Instance();
        panel->requireResourceReady = false;
        return panel;
    }

    ScreenState restore;
    engine::TestWorld tw;
    PromotSystemManagers* manager = nullptr;
    int successes = 0;
    int failures = 0;
    PromotMoreGamesList::Callback success = [this] { ++successes; };
    PromotMoreGamesList::Callback fail = [this] { ++failures; };
};

TEST_F(PromotLaunchList, NoCheckAndNotReadyFailsAtOnce) {
    PromotMoreGamesList* list = List();
    // A time-out of 0 means there is no check period, so the panel does not cover the screen and
    // the show request below has nothing to wait for.
    list->InitWithCheckTimeout(0);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    list->ShowAndCheckAfterTimeout(success, fail);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(list->InShowingPromotMoregameList());
}

TEST_F(PromotLaunchList, ReadyWithinTheCheckShowsTheListTheNextFrame) {
    PromotMoreGamesList* list = List();
    list->InitWithCheckTimeout(10);
    EXPECT_TRUE(list->gameObject()->activeSelf());  // the waiting look covers the screen
    EXPECT_FALSE(list->InShowingPromotMoregameList());
    // Four seconds is past the two-second start wait but well inside the ten-second check.
    RunTo(4.0);
    HaveGames(2);
    tw.Step();
    // Finding the games ends the check early, without waiting for the rest of the ten seconds.
    EXPECT_FALSE(list->inCheckShowTimeoutCondition);
    list->ShowAndCheckAfterTimeout(success, fail);
    EXPECT_FALSE(list->InShowingPromotMoregameList());
    tw.Step();
    EXPECT_TRUE(list->InShowingPromotMoregameList());
    // Showing the list calls neither callback. Success is reported when the list closes.
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(PromotLaunchList, NotReadyByTheTimeOutOrWhenAskedRightNowFails) {
    PromotMoreGamesList* list = List();
    list->InitWithCheckTimeout(10);
    list->ShowAndCheckRightNow(success, fail);  // in place of an interstitial: no waiting
    EXPECT_EQ(failures, 1);

    PromotMoreGamesList* again = List();
    again->InitWithCheckTimeout(10);
    again->ShowAndCheckAfterTimeout(success, fail);
    // Half a second short of the time-out, so the request must still be pending.
    RunTo(9.5);
    EXPECT_EQ(failures, 1);  // still waiting for the time-out
    RunTo(10.2);
    EXPECT_EQ(failures, 2);
    again->ShowAndCheckAfterTimeout(success, fail);  // at 12 s, still not ready
    RunTo(12.0);
    again->ShowAndCheckAfterTimeout(success, fail);
    // One failure came from the right-now request and one from the time-out. The two later
    // requests add one each, because the time-out has already passed.
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(successes, 0);
}

TEST_F(PromotLaunchList, TheStartWaitHoldsReadinessForTwoSecondsUnlessAFrameFoundIt) {
    HaveGames(1);
    PromotMoreGamesList* list = List();
    list->gameObject()->SetActive(false);  // no frame of its own looks: only the reads count the wait down
    const double start = engine::Time::realtimeSinceStartup();
    while (!list->readyToShow() && engine::Time::realtimeSinceStartup() < start + 5) tw.Step();
    // The wait is counted down by the reads, one per frame, so the result may be off by a frame or
    // two. The loop gives up after five seconds, so a wait that never ends fails here instead of
    // hanging.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 2.0, 2.5 * tw.frameDt);


    // During the wait a frame of an active panel computes readiness all the same.
    engine::DestroyImmediate(list->gameObject());
    // The start wait and the cached answer are static and survive the panel, so destroying it is
    // not enough: the spent wait from the first half would make the new panel ready at once.
    PromotMoreGamesList::minWaitForInit() = 2.0f;
    PromotMoreGamesList::cachePreReadyToShow() = false;
    PromotMoreGamesList* panel = List();
    EXPECT_FALSE(panel->readyToShow());
    tw.Step();
    EXPECT_TRUE(panel->readyToShow());
    // The wait has not run out, which shows that the answer came from the panel's own frame.
    EXPECT_GT(PromotMoreGamesList::minWaitForInit(), 0.0f);
}

TEST_F(PromotLaunchList, ResourceConditionsCountOnlyTheGamesThereAre) {
    PromotMoreGamesList* list = List();
    list->requireResourceReady = true;
    // The rule asks for icons of three games although only two exist below. The number needed is
    // cut down to the games there are, otherwise a short list could never become ready.
    list->landscapeResourceReadyConfig = {{3, {PromotResourceType::Icon}}};
    HaveGames(2);
    EXPECT_FALSE(list->CheckGameResouceReadyCondition());  // the icons are not there yet
    manager->readiness.promotBannerResourceReadyGames.clear();
    for (const PromotGame& g : manager->promotGames) {
        PromotResponseBodyResourceInfo icon;
        icon.resource_id = g->game_id + "icon";
        icon.resource_type = PromotResourceType::Icon;
        icon.name = icon.resource_id + ".png";
        const std::string bytes = PngBytes(2, 2);
        icon.md5 = FakePromotServer::Md5(bytes);
        g->resources.push_back(icon);
        // The loader is given the element stored in the game, not the local copy, which is gone
        // after this pass. Setting the bytes directly stands in for a download, and the md5 above
        // matches them.
        manager->GetResourceLoader(true, &g->resources.back())
            ->SetData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    EXPECT_TRUE(list->CheckGameResouceReadyCondition());
}

TEST_F(PromotLaunchList, AShownListClosesWithSuccessReleasesTheFreezeAndGoes) {
    HaveGames(1);
    // Runs past the two-second start wait, so the list can be shown in the first frame after the
    // request.
    RunTo(2.5);
    PromotMoreGamesList* list = List();
    ASSERT_TRUE(list->timeFreezer);
    list->InitWithCheckTimeout(10);
    list->ShowAndCheckAfterTimeout(success, fail);
    tw.Step();
    ASSERT_TRUE(list->InShowingPromotMoregameList());
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    // The reference turns false when the panel is destroyed, so it can be tested after the raw
    // pointer has gone stale.
    engine::Ref<PromotMoreGamesList> alive(list);
    // Success is called and the freeze released inside this call. The panel itself stays up a
    // little longer: still there after 0.4 s, gone by 0.6 s.
    list->CloseGameList();
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
    tw.StepSeconds(0.4);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(list->InShowingPromotMoregameList());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(alive);
    EXPECT_NE(List(), nullptr);  // the next ask makes a new panel, ready at once

    // Kept panels are reused; after the first hiding the next closes at once.
    PromotMoreGamesList* kept = List();
    // The panel is now hidden on closing instead of destroyed, so List() must return the same
    // object afterwards.
    kept->destroyToClose = false;
    for (int round = 0; round < 2; ++round) {
        kept->ShowAndCheckAfterTimeout(success, fail);
        tw.Step();
        ASSERT_TRUE(kept->InShowingPromotMoregameList());
        kept->CloseGameList();
        // Only the first hiding of this panel takes time; the second round expects it to be hidden
        // as soon as CloseGameList returns.
        if (round == 0) {
            EXPECT_TRUE(kept->InShowingPromotMoregameList());
            tw.StepSeconds(0.6);
        }
        EXPECT_FALSE(kept->InShowingPromotMoregameList());
        EXPECT_EQ(List(), kept);
    }
    // One success from the destroyed panel and one from each of the two rounds.
    EXPECT_EQ(successes, 3);

    // A callback that throws is logged and the close goes on.
    kept->ShowAndCheckAfterTimeout([] { throw std::runtime_error("boom"); }, fail);
    tw.Step();
    kept->CloseGameList();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, " Close Game List Success Callback Exception : boom"));
    EXPECT_FALSE(kept->InShowingPromotMoregameList());
}

}  // namespace
