#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/ads/LocalAdNetwork.h"
#include "services/AnalyticsSington.h"
#include "services/SDKManager.h"
#include "services/ServicesTypes.h"
#include "services/promotion/PromotSystemManagers.h"

using engine::LogLevel;

namespace {

class RewardReceiver : public SDKComponent {
public:
    int rewards = 0;
    int refreshes = 0;
    bool throwOnReward = false;
    void OnRewardAdCompleted() override {
        ++rewards;
        if (throwOnReward) throw std::runtime_error("reward display broke");
    }
    void FreashData() override { ++refreshes; }
};

class SDKManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<RewardReceiver>("RewardReceiver");
    }
    static RewardReceiver* Receiver(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<RewardReceiver>();
    }
    engine::TestWorld tw;
};

TEST_F(SDKManagerTest, TheFacadeIsMadeOncePerRunWithTheAnalyticsStartUpObject) {
    SDKManager* sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name, "SDKManager");
    EXPECT_EQ(SDKManager::Instance(), sdk);
    EXPECT_NE(engine::FindObjectOfType<AnalyticsSington>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<PromotSystem::PromotSystemManagers>(), nullptr);
    tw.Step();  // the manager starts; with no promotion server configured it asks nothing
    EXPECT_TRUE(tw.log().Contains("No promotion server configured; promotion stays off"));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);

    engine::Destroy(sdk->gameObject());
    tw.Step();
    EXPECT_EQ(SDKManager::Instance(), nullptr);  // nothing is made a second time
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "the services are gone"));

    // One placed in a scene is adopted.
    SDKManager* placed = engine::GameObject::Create("placed")->AddComponent<SDKManager>();
    EXPECT_EQ(SDKManager::Instance(), placed);
}

TEST_F(SDKManagerTest, ASecondFacadeRemovesItself) {
    SDKManager* first = SDKManager::Instance();
    engine::Ref<engine::GameObject> second(
        engine::GameObject::Create("another")->AddComponent<SDKManager>()->gameObject());
    tw.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SDKManager::Instance(), first);
}

TEST_F(SDKManagerTest, TheStoredSwitchesReplaceTheDefaults) {
    engine::Prefs::SetInt(SDKManager::kInterstitialSwitchKey, 0);
    SDKManager* sdk = SDKManager::Instance();
    EXPECT_FALSE(sdk->isNetworkInterstitialOpen);
    EXPECT_TRUE(sdk->isNetworkBannerOpen);
}

TEST_F(SDKManagerTest, OnlyTheLastAskerGetsTheRewardAndOnlyOnce) {
    SDKManager* sdk = SDKManager::Instance();
    RewardReceiver* first = Receiver("first");
    RewardReceiver* second = Receiver("second");
    sdk->WatchRewardAd(first);
    sdk->WatchRewardAd(second);
    sdk->WatchRewardAdComplete();
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->rewards, 1);
}

TEST_F(SDKManagerTest, ARewardForAGoneOrThrowingTargetIsLogged) {
    SDKManager* sdk = SDKManager::Instance();
    RewardReceiver* gone = Receiver("gone");
    sdk->WatchRewardAd(gone);
    engine::Destroy(gone->gameObject());
    tw.Step();
    sdk->WatchRewardAdComplete();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null Error rewardResultMessTarget"));

    sdk->WatchRewardAd(nullptr);  // a rewarded video standing in for an interstitial
    tw.log().Clear();
    sdk->WatchRewardAdComplete();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null Error rewardResultMessTarget"));

    RewardReceiver* throwing = Receiver("throwing");
    throwing->throwOnReward = true;
    sdk->WatchRewardAd(throwing);
    sdk->WatchRewardAdComplete();
    EXPECT_EQ(throwing->rewards, 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "reward display broke"));
}

TEST_F(SDKManagerTest, WithNoAdReadyTheInterstitialEntryShowsAndCountsNothing) {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", true);
    EXPECT_TRUE(tw.log().Contains("no full-screen ad ready"));
    for (const char* kind : {"interstitial popup times {0}", "house-ad page popup times {0}",
                             "house interstitial popup times {0}", "reward interstitial popup times {0}"})
        EXPECT_FALSE(engine::Prefs::HasKey(std::string("splashscreen_") + kind)) << kind;
}

TEST_F(SDKManagerTest, TheRefreshHookReachesEveryServiceComponent) {
    RewardReceiver* a = Receiver("a");
    RewardReceiver* b = Receiver("b");
    SDKManager::Instance()->FreashSDKComponents();
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_EQ(a->rewards, 0);
}

}  // namespace

namespace {

class SDKManagerAdsTest : public SDKManagerTest {
protected:
    void TearDown() override {
        SDKManager::UseRandomSource(nullptr);
        kits::LocalAdNetwork::Get().Reset();
    }
};

TEST_F(SDKManagerAdsTest, DetectTargetAdTypeSubstitutesAndMixesTheHouseKinds) {
    using T = SDKManager::InterstitialAdsType;
    SDKManager* sdk = SDKManager::Instance();
    // With no promotion client only the network interstitial can be ready (a false/true below).
    struct Case {
        bool networkReady;
        T source;
        int draw;
        T expected;
    };
    const Case cases[] = {
        {false, T::InterstitialHouseAd, 0, T::InterstitialHouseAd},  // nothing ready, the draw cannot change it
        {false, T::InterstitialAd, 10, T::InterstitialAd},
        {true, T::InterstitialHouseAd, 99, T::InterstitialAd},
        {true, T::FullScreenInterstitialHouseAd, 0, T::InterstitialAd},
        {true, T::InterstitialAd, 0, T::InterstitialAd},
    };
    for (const Case& c : cases) {
        if (c.networkReady) tw.StepSeconds(1.0);
        ASSERT_EQ(sdk->IsInterstitialAdReady(), c.networkReady);
        int draws = 0;
        SDKManager::UseRandomSource([&] {
            ++draws;
            return c.draw;
        });
        EXPECT_EQ(sdk->DetectTargetAdType(c.source), c.expected) << static_cast<int>(c.source);
        if (c.expected == T::InterstitialAd) {
            EXPECT_EQ(draws, 0) << "the network kind draws nothing";
        }
    }
    EXPECT_TRUE(tw.log().Contains("DetectTargetAdType: Ad State True, False, False, SourceTypeInterstitialAd, "
                                  "TargetType InterstitialAd -- -> Time : "));
}

TEST_F(SDKManagerAdsTest, TheBestInterstitialIsTheNetworksAndARewardedVideoStandsIn) {
    SDKManager* sdk = SDKManager::Instance();
    tw.StepSeconds(1.0);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", true);
    EXPECT_EQ(kits::LocalAdNetwork::Get().showing(), kits::AdShowing::Interstitial);
    EXPECT_EQ(engine::Prefs::GetInt("splashscreen_interstitial popup times {0}"), 1);
    tw.StepSeconds(10.0);  // closed; the next interstitial cannot fill
    kits::LocalAdNetworkSettings none;
    none.fillRate = 0.0;
    kits::LocalAdNetwork::Get().Configure(none);
    sdk->isNetworkInterstitialOpen = true;
    while (sdk->IsInterstitialAdReady()) {
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
        tw.StepSeconds(10.0);
    }
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", false);
    EXPECT_EQ(kits::LocalAdNetwork::Get().showing(), kits::AdShowing::None);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", true);
    EXPECT_EQ(engine::Prefs::GetInt("splashscreen_reward interstitial popup times {0}"), 1);
    EXPECT_EQ(kits::LocalAdNetwork::Get().showing(), kits::AdShowing::RewardedVideo);
    tw.StepSeconds(10.0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null Error rewardResultMessTarget"));
}

TEST_F(SDKManagerAdsTest, ARewardedVideoPaysTheLastAskerThroughTheNetwork) {
    SDKManager* sdk = SDKManager::Instance();
    tw.StepSeconds(1.0);
    RewardReceiver* first = Receiver("first");
    RewardReceiver* second = Receiver("second");
    sdk->WatchRewardAd(first);
    sdk->WatchRewardAd(second);
    tw.StepSeconds(10.0);
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->rewards, 1);
}

}  // namespace
