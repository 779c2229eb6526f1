#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kits/ads/LocalAdNetwork.h"

namespace {

using kits::AdEventKind;

class LocalAdNetworkTest : public ::testing::Test {
protected:
    void Start(kits::LocalAdNetworkSettings settings) {
        net.Reset(settings);
        net.SetListener([this](const kits::AdEvent& e) { events.push_back(e.kind); });
        net.Init("key");
    }
    void SetUp() override {
        settings.loadDelaySeconds = 1.0f;
        settings.showSeconds = 3.0f;
    }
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
        net.Update(2.5f);
        EXPECT_EQ(net.showing(), kits::AdShowing::None);
        EXPECT_EQ(Count(AdEventKind::RewardedVideoRewarded), c.rewards) << c.grant << c.closeEarly;
        EXPECT_EQ(Count(AdEventKind::RewardedVideoClosed), 1);
        net.Update(1.0f);
        EXPECT_TRUE(net.IsRewardedVideoAvailable()) << "a new video loads after each show";
    }
    // With nothing available the show fails at once.
    Start(settings);
    net.ShowRewardedVideo();
    net.Update(0.0f);
    EXPECT_EQ(Count(AdEventKind::RewardedVideoShowFailed), 1);
}

TEST_F(LocalAdNetworkTest, EventsCanArriveTwiceOrNewestFirst) {
    settings.duplicateEvents = true;
    settings.reorderEvents = true;
    settings.loadDelaySeconds = 0.0f;
    Start(settings);
    net.Update(0.0f);
    net.ShowRewardedVideo();
    net.Update(0.0f);
    events.clear();
    net.Close();  // the countdown has not run: closed early
    net.Update(5.0f);
    EXPECT_EQ(Count(AdEventKind::RewardedVideoClosed), 2);
    events.clear();
    net.ShowRewardedVideo();
    net.Update(0.0f);
    events.clear();
    net.Update(5.0f);  // ended, rewarded, closed — delivered closed first, each twice
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events.front(), AdEventKind::RewardedVideoClosed);
    EXPECT_EQ(Count(AdEventKind::RewardedVideoRewarded), 2);
}

TEST_F(LocalAdNetworkTest, PauseHoldsLoadsAndTheCountdown) {
    Start(settings);
    net.OnApplicationPause(true);
    net.Update(10.0f);
    EXPECT_FALSE(net.IsRewardedVideoAvailable());
    net.OnApplicationPause(false);
    net.Update(1.0f);
    EXPECT_TRUE(net.IsRewardedVideoAvailable());
}

TEST_F(LocalAdNetworkTest, ADestroyedBannerDropsTheLoadOnItsWay) {
    Start(settings);
    net.LoadBanner(kits::AdBannerSize::Smart, kits::AdBannerSlot::Bottom);
    net.DestroyBanner();
    net.Update(2.0f);
    EXPECT_FALSE(net.bannerLoaded());
    EXPECT_EQ(Count(AdEventKind::BannerLoaded), 0);
    net.LoadBanner(kits::AdBannerSize::Smart, kits::AdBannerSlot::Bottom);
    net.HideBanner();
    net.Update(2.0f);
    EXPECT_TRUE(net.bannerLoaded());
    EXPECT_FALSE(net.bannerVisible());
    EXPECT_EQ(net.bannerSlot(), kits::AdBannerSlot::Bottom);
}

}  // namespace
