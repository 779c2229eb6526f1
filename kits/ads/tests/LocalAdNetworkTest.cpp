/*
 * Exercises the ad network and its panel with simulated time: no test waits, each passes seconds
 * to Update() and checks the state and the recorded events. The network is one object for the
 * whole process, so the fixture resets it before and after use. The panel tests build on the same
 * fixture and add a test world, in which each frame updates the network and then the world. Since
 * events arrive only through Update(), checks on them follow such a call, while checks on state
 * may come directly after a request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "kits/KitTypes.h"
#include "kits/ads/LocalAdNetwork.h"
#include "kits/ads/LocalAdPanel.h"

namespace {

using kits::AdEventKind;

// Records the kind of each delivered event. Start() does not clear that record, so counts run on
// across restarts unless a test empties it.
class LocalAdNetworkTest : public ::testing::Test {
protected:
    void Start(kits::LocalAdNetworkSettings settings) {
        // Must come before SetListener(), because a reset drops the listener.
        net.Reset(settings);
        net.SetListener([this](const kits::AdEvent& e) { events.push_back(e.kind); });
        net.Init("key");
    }
    void SetUp() override {
        settings.loadDelaySeconds = 1.0f;
        settings.showSeconds = 3.0f;
    }
    // Removes the listener, which captures this fixture and would otherwise outlive it inside the
    // singleton.
    void TearDown() override { net.Reset(); }
    int Count(AdEventKind kind) const { return static_cast<int>(std::count(events.begin(), events.end(), kind)); }

    kits::LocalAdNetwork& net = kits::LocalAdNetwork::Get();
    kits::LocalAdNetworkSettings settings;
    std::vector<AdEventKind> events;
};

TEST_F(LocalAdNetworkTest, LoadsReportAfterTheirDelayAndFailForcedOrUnfilled) {
    settings.failNextLoads = 2;  // the rewarded video's first load and the first interstitial
    Start(settings);
    net.LoadInterstitial();
    net.Update(0.5f);
    EXPECT_TRUE(events.empty());
    // 0.5 s and 0.6 s together pass the 1 s delay. The rewarded load was queued first, by Init(),
    // so it takes the first forced failure and the interstitial the second.
    net.Update(0.6f);
    EXPECT_EQ(Count(AdEventKind::InterstitialLoadFailed), 1);
    EXPECT_FALSE(net.IsRewardedVideoAvailable());
    net.LoadInterstitial();
    net.Update(1.0f);  // the rewarded video retries by itself and both fill now
    EXPECT_TRUE(net.IsInterstitialReady());
    EXPECT_TRUE(net.IsRewardedVideoAvailable());
    EXPECT_EQ(Count(AdEventKind::InterstitialReady), 1);

    settings.fillRate = 0.0;
    Start(settings);
    net.LoadInterstitial();
    net.Update(2.0f);
    // One failure from the first half plus one from this half, as Start() kept the recorded
    // events.
    EXPECT_EQ(Count(AdEventKind::InterstitialLoadFailed), 2);
    EXPECT_FALSE(net.IsInterstitialReady());
}

TEST_F(LocalAdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndGranted) {
    struct Case {
        bool grant;
        bool closeEarly;
        int rewards;
    };
    for (Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        // Each case counts from zero; without this the events of the previous case would be
        // included.
        events.clear();
        settings.grantReward = c.grant;
        Start(settings);
        net.Update(1.0f);
        ASSERT_TRUE(net.IsRewardedVideoAvailable());
        net.ShowRewardedVideo();
        EXPECT_EQ(net.showing(), kits::AdShowing::RewardedVideo);
        EXPECT_FALSE(net.IsRewardedVideoAvailable());
        net.Update(1.0f);
        if (c.closeEarly) net.Close();
        // After the first second 2 s are left, so 2.5 s ends a video that was not closed. In the
        // early-close case nothing is showing any more and the time goes to loading the next
        // video.
        net.Update(2.5f);
        EXPECT_EQ(net.showing(), kits::AdShowing::None);
        EXPECT_EQ(Count(AdEventKind::RewardedVideoRewarded), c.rewards) << c.grant << c.closeEarly;
        EXPECT_EQ(Count(AdEventKind::RewardedVideoClosed), 1);
        // A video that ended inside the previous Update() queued its successor after loads were
        // advanced there, so that one needs this further second.
        net.Update(1.0f);
        EXPECT_TRUE(net.IsRewardedVideoAvailable()) << "a new video loads after each show";
    }
    // With nothing available the show fails at once.
    Start(settings);
    net.ShowRewardedVideo();
    // A step of zero delivers the queued failure without advancing any load.
    net.Update(0.0f);
    EXPECT_EQ(Count(AdEventKind::RewardedVideoShowFailed), 1);
}

TEST_F(LocalAdNetworkTest, EventsCanArriveTwiceOrNewestFirst) {
    settings.duplicateEvents = true;
    settings.reorderEvents = true;
    settings.loadDelaySeconds = 0.0f;
    Start(settings);
    // With no load delay a zero step is enough to finish the rewarded load.
    net.Update(0.0f);
    net.ShowRewardedVideo();
    net.Update(0.0f);
    events.clear();
    net.Close();  // the countdown has not run: closed early
    // The 5 s step has no show to advance here: it delivers the closing event twice and finishes
    // the next load, which the second show needs.
    net.Update(5.0f);
    EXPECT_EQ(Count(AdEventKind::RewardedVideoClosed), 2);
    events.clear();
    net.ShowRewardedVideo();
    net.Update(0.0f);
    events.clear();
    net.Update(5.0f);  // ended, rewarded, closed — delivered closed first, each twice
    // Three events, each delivered twice. The replacement video is queued only when this show
    // ends, so its availability event is not in this batch.
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events.front(), AdEventKind::RewardedVideoClosed);
    EXPECT_EQ(Count(AdEventKind::RewardedVideoRewarded), 2);
}

TEST_F(LocalAdNetworkTest, PauseHoldsLoadsAndTheCountdown) {
    Start(settings);
    net.OnApplicationPause(true);
    // Ten seconds would cover the 1 s delay many times over, but none of it counts while paused;
    // the full second is still needed after resuming.
    net.Update(10.0f);
    EXPECT_FALSE(net.IsRewardedVideoAvailable());
    net.OnApplicationPause(false);
    net.Update(1.0f);
    EXPECT_TRUE(net.IsRewardedVideoAvailable());
}

TEST_F(LocalAdNetworkTest, ADestroyedBannerDropsTheLoadOnItsWay) {
    Start(settings);
    net.LoadBanner(kits::AdBannerSize::Smart, kits::AdBannerSlot::Bottom);
    // The load carries generation 1 and destroying raises the current one to 2, so its result is
    // ignored when it arrives.
    net.DestroyBanner();
    net.Update(2.0f);
    EXPECT_FALSE(net.bannerLoaded());
    EXPECT_EQ(Count(AdEventKind::BannerLoaded), 0);
    net.LoadBanner(kits::AdBannerSize::Smart, kits::AdBannerSlot::Bottom);
    // Hiding does not cancel the load: the banner arrives and is loaded, but stays invisible.
    net.HideBanner();
    net.Update(2.0f);
    EXPECT_TRUE(net.bannerLoaded());
    EXPECT_FALSE(net.bannerVisible());
    EXPECT_EQ(net.bannerSlot(), kits::AdBannerSlot::Bottom);
}

}  // namespace

namespace {

// The network's screen: the ads the player sees and the close button the player taps.
class LocalAdPanelTest : public LocalAdNetworkTest {
protected:
    void SetUp() override {
        // The base sets the delays that Start() uses below. Types are registered before the panel
        // component is created.
        LocalAdNetworkTest::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        Start(settings);
        panel = engine::GameObject::Create("AdScreen")->AddComponent<kits::LocalAdPanel>();
    }
    // One frame of the game: the network first, as its owner runs it, then the screen follows.
    void Frames(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) {
            net.Update(dt);
            tw.Step(1, dt);
        }
    }
    // Requires a built panel, since it dereferences fullScreen. It asks about the hierarchy, so an
    // ad under an inactive canvas counts as off screen.
    bool AdOnScreen() const { return panel->fullScreen->activeInHierarchy(); }

    engine::TestWorld tw;
    kits::LocalAdPanel* panel = nullptr;
};

TEST_F(LocalAdPanelTest, AFullScreenAdCountsDownAndClosesItselfOrByItsButton) {
    // Five frames of 0.25 s make 1.25 s, enough for one load of 1 s.
    Frames(5);  // the rewarded video and an interstitial load
    net.LoadInterstitial();
    Frames(5);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_FALSE(panel->canvasObject->activeSelf()) << "no canvas up for a screen to put its dialogs on";

    net.ShowRewardedVideo();
    Frames(1);
    ASSERT_TRUE(AdOnScreen());
    EXPECT_EQ(panel->title->text, "Rewarded video: watch to the end for your reward");
    // One frame leaves 2.75 s, which rounds up to 3. Four more leave 1.75 s, shown as 2, and seven
    // of the next eight use that up.
    EXPECT_EQ(panel->countdownText->text, "Closes in 3 s");
    Frames(4);
    EXPECT_EQ(panel->countdownText->text, "Closes in 2 s");
    Frames(8);
    EXPECT_FALSE(AdOnScreen()) << "watched to the end";
    EXPECT_EQ(Count(AdEventKind::RewardedVideoRewarded), 1);

    net.ShowInterstitial();
    Frames(1);
    EXPECT_EQ(panel->title->text, "Advertisement");
    panel->closeButton->Press();
    // Checked without a frame in between: the button hides the ad directly, while the closing
    // event needs the next frame to arrive.
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(net.showing(), kits::AdShowing::None);
    Frames(1);
    EXPECT_EQ(Count(AdEventKind::InterstitialClosed), 1);

    // Two seconds, ample time for the video requested after the first show to load.
    Frames(8);
    net.ShowRewardedVideo();
    Frames(1);
    panel->closeButton->Press();  // closed early: no reward
    Frames(1);
    EXPECT_EQ(Count(AdEventKind::RewardedVideoRewarded), 1);
    // One close from the video watched to the end and one from the early close, while the reward
    // count stays at 1.
    EXPECT_EQ(Count(AdEventKind::RewardedVideoClosed), 2);
}

TEST_F(LocalAdPanelTest, TheBannerStripFollowsTheDisplayedBannerAndItsSlot) {
    net.LoadBanner(kits::AdBannerSize::Standard, kits::AdBannerSlot::Bottom);
    Frames(5);
    EXPECT_TRUE(panel->banner->activeInHierarchy());
    auto* rect = panel->banner->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);
    net.HideBanner();
    Frames(1);
    EXPECT_FALSE(panel->banner->activeInHierarchy());
    // Loading again makes the hidden banner visible and moves it. The same RectTransform is
    // re-anchored, so the pointer taken above still serves for the check at the end.
    net.LoadBanner(kits::AdBannerSize::Smart, kits::AdBannerSlot::Top);
    Frames(5);
    net.DisplayBanner();
    Frames(1);
    EXPECT_TRUE(panel->banner->activeInHierarchy());
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.0f);
}

}  // namespace
