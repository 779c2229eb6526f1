/*
 * Drives AdNetworkManager against the simulated LocalAdNetwork and checks banners, locks, rewards,
 * retries and logging. Time passes only when a test steps the TestWorld, so loads, shows and
 * delays finish at known moments. Tests read results from the manager's own state and from the
 * network's counters, and compare the two where they may differ for a while.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/ads/LocalAdNetwork.h"
#include "services/ServicesTypes.h"
#include "services/ads/AdNetworkManager.h"

namespace {

// Gives each test a manager whose start-up loads have already reported. A load takes 0.1 s and a
// show 1 s, so the steps of 0.5 s and 2 s in the tests outlast one load and one show.
class AdNetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
        ads = AdNetworkManager::Instance();
        ASSERT_NE(ads, nullptr);
        ads->showDebugLog = true;
        settings.loadDelaySeconds = 0.1f;
        settings.showSeconds = 1.0f;
        net().Configure(settings);
        tw.StepSeconds(1.0);  // the first loads report
    }
    // The network is one shared object, so settings and counters would otherwise carry over into
    // the next test. This runs while the test's world still exists.
    void TearDown() override { net().Reset(); }
    static kits::LocalAdNetwork& net() { return kits::LocalAdNetwork::Get(); }
    // A lone network report, delivered as the network delivers its own.
    void Report(kits::AdEventKind kind) {
        kits::AdEvent event;
        event.kind = kind;
        ads->OnAdEvent(event);
    }

    engine::TestWorld tw;
    AdNetworkManager* ads = nullptr;
    kits::LocalAdNetworkSettings settings;
};

// Differs from the default TOP,SmartBanner in both position and type, so asking for it forces a
// reload.
const BannerShowOptions kBottomBanner(AdBannerPosition::BOTTOM, PromotBannerType::Banner);

TEST_F(AdNetworkManagerTest, StartUpLoadsAHiddenDefaultBannerAnInterstitialAndAVideo) {
    EXPECT_EQ(ads->gameObject()->name, "AdNetworkManager");
    EXPECT_TRUE(AdNetworkManager::IsBannerAdReady(BannerShowOptions()));
    EXPECT_FALSE(AdNetworkManager::IsWantShowShowBanner());
    EXPECT_FALSE(net().bannerVisible());
    EXPECT_TRUE(AdNetworkManager::IsInterstitialAdReady());
    EXPECT_TRUE(AdNetworkManager::IsRewardAdReady());
    EXPECT_EQ(AdNetworkManager::GetOptionsInfo(BannerShowOptions()), "TOP,SmartBanner");
    EXPECT_EQ(AdNetworkManager::GetOptionsInfo(kBottomBanner), "BOTTOM,Banner");
}

TEST_F(AdNetworkManagerTest, SameOptionsDisplayOnceOtherOptionsReload) {
    // Start-up has already made loads, so the tests compare against counts taken here and not
    // against zero.
    int displays = net().displayCalls();
    int loads = net().loadRequests();
    ads->ShowBannerAd(BannerShowOptions());
    EXPECT_EQ(net().displayCalls(), displays + 1);
    EXPECT_EQ(net().loadRequests(), loads);
    EXPECT_TRUE(net().bannerVisible());

    ads->ShowBannerAd(kBottomBanner);
    EXPECT_EQ(net().loadRequests(), loads + 1);
    EXPECT_EQ(AdNetworkManager::preBannerShowOptions(), kBottomBanner);
    EXPECT_TRUE(AdNetworkManager::IsBannerAdReady()) << "the loaded flag waits for the network's report";
    // The old options no longer match the last request, so this form says no at once, while the
    // form without options still goes by the loaded flag.
    EXPECT_FALSE(AdNetworkManager::IsBannerAdReady(BannerShowOptions()));
    tw.StepSeconds(0.5);
    EXPECT_TRUE(AdNetworkManager::IsInShowingBanner());
    EXPECT_EQ(net().bannerSlot(), kits::AdBannerSlot::Bottom);
}

TEST_F(AdNetworkManagerTest, LocksKeepTheBannerHiddenUntilTheLastGoes) {
    engine::GameObject* panel = engine::GameObject::Create("panel");
    engine::GameObject* dialog = engine::GameObject::Create("dialog");
    AdNetworkManager::LockBanner(panel);
    // Locks are kept per object, not counted: locking twice leaves one entry, and a single unlock
    // removes it.
    AdNetworkManager::LockBanner(panel);
    EXPECT_EQ(ads->lockBannerItems.size(), 1u);

    ads->ShowBannerAd(kBottomBanner);  // loads while locked
    tw.StepSeconds(0.5);
    EXPECT_TRUE(net().bannerLoaded());
    EXPECT_FALSE(net().bannerVisible());
    EXPECT_FALSE(AdNetworkManager::IsInShowingBanner());
    EXPECT_TRUE(AdNetworkManager::IsWaitingBySpecialItem(panel));

    AdNetworkManager::LockBanner(dialog);
    // The dialog still holds its lock, so releasing the panel's does not bring the banner back.
    AdNetworkManager::UnLockBanner(panel);
    EXPECT_FALSE(net().bannerVisible());
    engine::Destroy(dialog);  // a destroyed lock stops locking
    // The step lets the destruction take effect before the locks are checked.
    tw.Step();
    EXPECT_FALSE(AdNetworkManager::HasLockByItems());
    AdNetworkManager::UnLockBanner(dialog);
    ads->ShowBannerAd();
    EXPECT_TRUE(net().bannerVisible());

    AdNetworkManager::LockBanner(panel);
    // The wish for a banner is withdrawn while the lock is held, so the unlock that follows has
    // nothing to bring back.
    ads->HideBannerAd();
    AdNetworkManager::UnLockBanner(panel);
    EXPECT_FALSE(net().bannerVisible()) << "an unwanted banner stays hidden";
}

TEST_F(AdNetworkManagerTest, ARewardIsPaidOnceToTheLastCallback) {
    int first = 0, second = 0;
    ads->ShowRewardAd([&] { ++first; });
    // The first video is still running, so this call cannot start another; it only replaces the
    // stored callback. When the reward comes, first stays 0 and second becomes 1.
    ads->ShowRewardAd([&] { ++second; });  // no video now: the second callback waits
    EXPECT_EQ(net().showing(), kits::AdShowing::RewardedVideo);
    Report(kits::AdEventKind::RewardedVideoShowFailed);  // a failed show keeps the callback
    tw.StepSeconds(2.0);
    Report(kits::AdEventKind::RewardedVideoRewarded);  // a duplicate report
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdNetworkManagerTest, RewardEventsTwiceAndOutOfOrderPayOnceAndAClosedVideoNothing) {
    settings.duplicateEvents = true;
    settings.reorderEvents = true;
    net().Configure(settings);
    int paid = 0;
    ads->ShowRewardAd([&] { ++paid; });
    tw.StepSeconds(2.0);
    EXPECT_EQ(paid, 1);

    // Gives the next video time to load after the first one closed.
    tw.StepSeconds(1.0);
    ads->ShowRewardAd([&] { ++paid; });
    tw.Step();
    // Closed after one step, well before the 1 s show is over, so no reward is reported and paid
    // stays at 1.
    net().Close();
    tw.StepSeconds(1.0);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(static_cast<bool>(ads->rewardVideoCompleteCallBack)) << "kept for the next reward";
}

TEST_F(AdNetworkManagerTest, FailedLoadsAreFetchedAgainWithBackoff) {
    // No load succeeds from here on, so each request leads to a retry.
    settings.fillRate = 0.0;
    net().Configure(settings);
    ads->ShowInterstitialAds();  // shows the ready one; when it closes the next load fails
    std::vector<double> requestTimes;
    int loads = net().loadRequests();
    // Steps of 0.05 s note when the request count rises. The shown ad closes after about 1 s, and
    // the gaps of 2.1, 4.1 and 8.1 s put the fourth request near 15.3 s, inside the 20 s window.
    for (double t = 0; t < 20.0; t += 0.05) {
        tw.Step(1, 0.05);
        if (net().loadRequests() != loads) requestTimes.push_back(t);
        loads = net().loadRequests();
    }
    ASSERT_GE(requestTimes.size(), 4u);
    // Each gap is the load's own 0.1 s plus a delay of 2, 4, then 8 s: never a storm.
    for (size_t i = 1; i < 4; ++i) {
        double gap = requestTimes[i] - requestTimes[i - 1];
        double delay = 2.0 * (1 << (i - 1));
        // The tolerance allows for two steps of 0.05 s, one at each end of the gap, plus rounding.
        EXPECT_NEAR(gap, delay + 0.1, 0.11) << i;
    }

    settings.fillRate = 1.0;
    net().Configure(settings);
    // Long enough for the delay still running to end, after which the retry is filled.
    tw.StepSeconds(40.0);
    EXPECT_TRUE(AdNetworkManager::IsInterstitialAdReady());
    FetchBackoff backoff;
    for (int i = 0; i < 10; ++i) {
        backoff.Failed();
        // Lets the current delay run out in 1 s ticks before the next failure. Ten rounds of
        // growth are enough to reach the cap, and one success returns to the first delay.
        while (!backoff.Due(1.0f)) {}
    }
    EXPECT_EQ(backoff.nextDelay(), FetchBackoff::kMaxDelay);
    backoff.Succeeded();
    EXPECT_EQ(backoff.nextDelay(), FetchBackoff::kFirstDelay);
}

TEST_F(AdNetworkManagerTest, TheKeyNeverReachesTheLogAndASecondWrapperGoes) {
    engine::Ref<engine::GameObject> other(engine::GameObject::Create("other"));
    other->AddComponent<AdNetworkManager>();
    tw.Step();
    // The whole object goes, not just the second component, so the Ref reads as empty.
    EXPECT_FALSE(other);
    EXPECT_EQ(AdNetworkManager::Instance(), ads);
    ads->appKey = "secret-key";
    ads->validateIntegration();
    ads->FetchIntrstitialAd();
    EXPECT_FALSE(tw.log().Contains("secret-key"));
    // Finding the fetch line shows that these calls did log, so the missing key is not merely the
    // result of an empty log.
    EXPECT_TRUE(tw.log().Contains("AdNetworkManager.Fetch IntrstitialAd"));
}

}  // namespace
