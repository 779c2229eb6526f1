#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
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
    EXPECT_TRUE(tw.log().Contains("no rewarded video is shown"));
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
