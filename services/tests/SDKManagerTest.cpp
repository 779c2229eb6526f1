/*
 * Tests the SDK facade at three levels: alone, with the local ad network, and with fake house ads
 * added. Each test runs inside its own TestWorld, where simulated time moves only through Step or
 * StepSeconds, so ads load, close and pay only when the test steps. Results are read back from the
 * world's log, the stored Prefs counters and public fields. Each fixture builds on the one before:
 * the plain one registers types, the next undoes the process-wide ad network and random source,
 * and the last installs house ads and turns promotion on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <memory>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/ads/LocalAdNetwork.h"
#include "services/AnalyticsSington.h"
#include "services/SDKManager.h"
#include "services/ServicesTypes.h"
#include "services/ads/AdNetworkManager.h"
#include "services/ads/HouseAds.h"
#include "services/promotion/PromotSystemManagers.h"

using engine::LogLevel;

namespace {

// Stands in for a game object that asks for a rewarded video. It counts the calls it gets, so a
// test can tell a single payment from none or from two.
class RewardReceiver : public SDKComponent {
public:
    int rewards = 0;
    int refreshes = 0;
    bool throwOnReward = false;
    void OnRewardAdCompleted() override {
        ++rewards;
        // The count goes up before the throw, so a test can see that the call arrived even though
        // it failed.
        if (throwOnReward) throw std::runtime_error("reward display broke");
    }
    void FreashData() override { ++refreshes; }
};

class SDKManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The type registry is global and outlives the test, so the same registrations run again
        // before each test of this fixture and those derived from it.
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<RewardReceiver>("RewardReceiver");
    }
    static RewardReceiver* Receiver(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<RewardReceiver>();
    }
    // Built with the fixture, before SetUp, and torn down after TearDown, so both can rely on a
    // live world.
    engine::TestWorld tw;
};

TEST_F(SDKManagerTest, TheFacadeIsMadeOncePerRunWithTheAnalyticsStartUpObject) {
    SDKManager* sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name, "SDKManager");
    EXPECT_EQ(SDKManager::Instance(), sdk);
    // These two objects are not made by the test; asking for the facade is what brings them in.
    EXPECT_NE(engine::FindObjectOfType<AnalyticsSington>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<PromotSystem::PromotSystemManagers>(), nullptr);
    tw.Step();  // the manager starts; with no promotion server configured it asks nothing
    EXPECT_TRUE(tw.log().Contains("No promotion server configured; promotion stays off"));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);

    engine::Destroy(sdk->gameObject());
    // The step lets the destruction take effect before Instance() is asked again.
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
    // The Ref is held instead of a raw pointer because the object is gone after the step; a Ref to
    // a destroyed object tests false, while a raw pointer would dangle.
    engine::Ref<engine::GameObject> second(
        engine::GameObject::Create("another")->AddComponent<SDKManager>()->gameObject());
    tw.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SDKManager::Instance(), first);
}

TEST_F(SDKManagerTest, TheStoredSwitchesReplaceTheDefaults) {
    // Written before the first Instance() call, because the facade is expected to come up with the
    // stored value. The banner switch has no stored value here and keeps its default of true.
    engine::Prefs::SetInt(SDKManager::kInterstitialSwitchKey, 0);
    SDKManager* sdk = SDKManager::Instance();
    EXPECT_FALSE(sdk->isNetworkInterstitialOpen);
    EXPECT_TRUE(sdk->isNetworkBannerOpen);
}

TEST_F(SDKManagerTest, OnlyTheLastAskerGetsTheRewardAndOnlyOnce) {
    SDKManager* sdk = SDKManager::Instance();
    RewardReceiver* first = Receiver("first");
    RewardReceiver* second = Receiver("second");
    // Neither call is followed by a step, so the second request replaces the first target before
    // any reward is paid. The completion is then called by hand, without waiting for a video.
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
    // The target dies between asking and being paid. The facade must notice this and log an error
    // instead of calling into a destroyed component.
    engine::Destroy(gone->gameObject());
    tw.Step();
    sdk->WatchRewardAdComplete();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null Error rewardResultMessTarget"));

    sdk->WatchRewardAd(nullptr);  // a rewarded video standing in for an interstitial
    // The same message was logged by the part above; without clearing the log, the next check
    // would pass on that old entry.
    tw.log().Clear();
    sdk->WatchRewardAdComplete();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null Error rewardResultMessTarget"));

    RewardReceiver* throwing = Receiver("throwing");
    throwing->throwOnReward = true;
    sdk->WatchRewardAd(throwing);
    // The exception must stay inside the facade: if it got out of this call, the test would fail
    // here. Its text is expected in the error log instead.
    sdk->WatchRewardAdComplete();
    EXPECT_EQ(throwing->rewards, 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "reward display broke"));
}

TEST_F(SDKManagerTest, WithNoAdReadyTheInterstitialEntryShowsAndCountsNothing) {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", true);
    EXPECT_TRUE(tw.log().Contains("no full-screen ad ready"));
    // Counter keys are the menu name, an underscore and the kind, with the {0} kept as literal
    // text, as in "splashscreen_interstitial popup times {0}". HasKey is used rather than a value
    // of 0, so that even creating a counter would fail the test.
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
    // The refresh must not be mistaken for a reward: only the refresh counter may move.
    EXPECT_EQ(a->rewards, 0);
}

}  // namespace

namespace {

// Adds clean-up for tests that use the ad network or replace the random source. Both are reached
// through static calls and would otherwise carry over into the next test.
class SDKManagerAdsTest : public SDKManagerTest {
protected:
    void TearDown() override {
        // The tests install lambdas that capture their locals by reference, so the source must be
        // dropped before another test can draw from it.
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
    // The rows that need no network ad come first. Stepping time makes the ad ready and nothing in
    // this test uses it up, so a not-ready row placed after a ready one would fail the check in
    // the loop.
    const Case cases[] = {
        {false, T::InterstitialHouseAd, 0, T::InterstitialHouseAd},  // nothing ready, the draw cannot change it
        {false, T::InterstitialAd, 10, T::InterstitialAd},
        {true, T::InterstitialHouseAd, 99, T::InterstitialAd},
        {true, T::FullScreenInterstitialHouseAd, 0, T::InterstitialAd},
        {true, T::InterstitialAd, 0, T::InterstitialAd},
    };
    for (const Case& c : cases) {
        // One simulated second is enough for the network's interstitial to load.
        if (c.networkReady) tw.StepSeconds(1.0);
        ASSERT_EQ(sdk->IsInterstitialAdReady(), c.networkReady);
        int draws = 0;
        // The fixed draw makes the choice repeatable, and the counter shows whether the choice
        // asked for a draw at all.
        SDKManager::UseRandomSource([&] {
            ++draws;
            return c.draw;
        });
        EXPECT_EQ(sdk->DetectTargetAdType(c.source), c.expected) << static_cast<int>(c.source);
        if (c.expected == T::InterstitialAd) {
            EXPECT_EQ(draws, 0) << "the network kind draws nothing";
        }
    }
    // The three states are network, house interstitial and full-screen house interstitial. The
    // text matches the last row, where the network ad is ready and is also the kind asked for.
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
    // With a fill rate of 0 no new interstitial can load, so the loop below ends once those
    // already loaded have been shown.
    none.fillRate = 0.0;
    kits::LocalAdNetwork::Get().Configure(none);
    sdk->isNetworkInterstitialOpen = true;
    while (sdk->IsInterstitialAdReady()) {
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
        // Ten seconds let the ad on screen close before the next pass asks again.
        tw.StepSeconds(10.0);
    }
    // The last argument decides whether a rewarded video may stand in. With false nothing is
    // shown, though the same call with true, two lines on, does bring up a video.
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", false);
    EXPECT_EQ(kits::LocalAdNetwork::Get().showing(), kits::AdShowing::None);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", true);
    EXPECT_EQ(engine::Prefs::GetInt("splashscreen_reward interstitial popup times {0}"), 1);
    EXPECT_EQ(kits::LocalAdNetwork::Get().showing(), kits::AdShowing::RewardedVideo);
    tw.StepSeconds(10.0);
    // The video was started for an interstitial, so nobody is waiting for its reward, and its
    // completion ends in the null-target error.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null Error rewardResultMessTarget"));
}

TEST_F(SDKManagerAdsTest, ARewardedVideoPaysTheLastAskerThroughTheNetwork) {
    SDKManager* sdk = SDKManager::Instance();
    tw.StepSeconds(1.0);
    RewardReceiver* first = Receiver("first");
    RewardReceiver* second = Receiver("second");
    sdk->WatchRewardAd(first);
    sdk->WatchRewardAd(second);
    // Ten seconds let the video run to its end, so here the network itself triggers the payment.
    // The target is looked up at that point, which is why the later asker is paid.
    tw.StepSeconds(10.0);
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->rewards, 1);
}

}  // namespace

namespace {

// House ads that are ready when the test says so, and count what they were asked to show.
class FakeHouseAds : public HouseAds {
public:
    // All three flags start false, so no house ad is ready until a test turns one on.
    bool interstitial = false;
    bool fullScreen = false;
    bool list = false;
    int interstitialShows = 0;
    int fullScreenShows = 0;
    int listShows = 0;
    bool IsInterstitialReady() override { return interstitial; }
    bool IsFullScreenInterstitialReady() override { return fullScreen; }
    bool IsMoreGamesListReady() override { return list; }
    void ShowInterstitial() override { ++interstitialShows; }
    void ShowFullScreenInterstitial() override { ++fullScreenShows; }
    void ShowMoreGamesListNow() override { ++listShows; }
};

// Gives the tests full control of both sources: the house ads through the fake's flags, the
// network interstitial through NetworkInterstitial().
class SDKManagerHouseAdsTest : public SDKManagerAdsTest {
protected:
    void SetUp() override {
        SDKManagerAdsTest::SetUp();
        HouseAds::Use(house);
        sdk = SDKManager::Instance();
        // House interstitials are shown only while promotion is on, so it is enabled here for the
        // whole fixture.
        PromotSystem::PromotSystemManagers::Instance()->setEnablePromot(true);
    }
    // The network interstitial ready or not.
    void NetworkInterstitial(bool ready) {
        // For true it restores the fill rate, fetches and waits a second against a load delay of
        // 0.1 s. For false it stops refills first and then shows ads until none is left, because
        // one loaded earlier would stay ready.
        kits::LocalAdNetworkSettings settings;
        settings.loadDelaySeconds = 0.1f;
        settings.fillRate = ready ? 1.0 : 0.0;
        kits::LocalAdNetwork::Get().Configure(settings);
        if (ready) {
            sdk->isNetworkInterstitialOpen = true;
            AdNetworkManager::Instance()->FetchIntrstitialAd();
            tw.StepSeconds(1.0);
        } else {
            while (sdk->IsInterstitialAdReady()) {
                AdNetworkManager::Instance()->ShowInterstitialAds();
                tw.StepSeconds(10.0);
            }
        }
        // A gtest ASSERT needs a function returning void, so this helper reports trouble by
        // failing the test and not through a result.
        ASSERT_EQ(sdk->IsInterstitialAdReady(), ready);
    }
    // Shared with HouseAds::Use(); the fixture keeps its own pointer so that tests can flip the
    // flags and read the counts while the facade uses the same object.
    std::shared_ptr<FakeHouseAds> house = std::make_shared<FakeHouseAds>();
    SDKManager* sdk = nullptr;
};

TEST_F(SDKManagerHouseAdsTest, DetectTargetAdTypeFollowsTheSubstitutionTableAndTheDraw) {
    using T = SDKManager::InterstitialAdsType;
    constexpr T I = T::InterstitialAd, H = T::InterstitialHouseAd, F = T::FullScreenInterstitialHouseAd;
    struct Case {
        // a is the network interstitial's readiness, b the house interstitial's and c the
        // full-screen house interstitial's.
        bool a, b, c;
        T source;
        int draw;
        T expected;
    };
    // In the row notes 0 means H and 2 means F. A source that isn't ready is first replaced by one
    // that is. For a house kind, a draw up to 50 then swaps to the other house kind if that is
    // ready, and a higher draw keeps it: F with draw 30 becomes H, F with draw 80 stays F.
    const Case cases[] = {
        {false, true, true, I, 0, F},     // substituted by 0, then the draw (<= 50) turns it into 2
        {false, true, true, I, 50, F},
        {false, true, true, I, 51, H},    // a draw above 50 keeps 0
        {false, false, true, I, 0, F},    // 2; the draw can't make it 0 without b
        {false, false, false, I, 0, I},
        {false, false, true, H, 99, F},
        {true, false, false, H, 0, I},
        {false, false, false, H, 0, H},   // nothing ready: 0, and the draw can't change it
        {false, true, false, F, 99, H},
        {true, false, false, F, 0, I},
        {false, true, true, F, 30, H},    // available: the source, then mixed
        {false, true, true, F, 80, F},
        {true, true, true, I, 0, I},      // the network kind draws nothing
    };
    bool networkReady = true;
    NetworkInterstitial(true);
    for (const Case& c : cases) {
        // Switching readiness takes simulated time, so it is done only when the column differs
        // from the current state; the assignment inside the call keeps networkReady in step.
        if (c.a != networkReady) NetworkInterstitial(networkReady = c.a);
        house->interstitial = c.b;
        house->fullScreen = c.c;
        int draws = 0;
        SDKManager::UseRandomSource([&] {
            ++draws;
            return c.draw;
        });
        EXPECT_EQ(sdk->DetectTargetAdType(c.source), c.expected)
            << c.a << c.b << c.c << " source " << static_cast<int>(c.source) << " draw " << c.draw;
        // A house result costs exactly one draw, even when the draw could not change it; a network
        // result costs none.
        EXPECT_EQ(draws, c.expected == I ? 0 : 1);
    }
}

TEST_F(SDKManagerHouseAdsTest, TheInterstitialChoiceTakesTheFirstKindReadyAndCountsItFirst) {
    // With the network ad out of the way, the call has only the house kinds and the list to choose
    // from.
    NetworkInterstitial(false);
    house->list = true;
    house->interstitial = true;
    house->fullScreen = true;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "menu", true);
    EXPECT_EQ(house->listShows, 1);
    EXPECT_EQ(engine::Prefs::GetInt("menu_house-ad page popup times {0}"), 1);
    EXPECT_EQ(house->interstitialShows, 0);

    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "menu", true);  // the list is passed over
    EXPECT_EQ(house->listShows, 1);
    EXPECT_EQ(house->interstitialShows, 1);
    house->interstitial = false;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "menu", true);
    EXPECT_EQ(house->fullScreenShows, 1);
    // The house interstitial and the full-screen one share this counter: the two calls above
    // showed one of each, which makes 2.
    EXPECT_EQ(engine::Prefs::GetInt("menu_house interstitial popup times {0}"), 2);

    // Switch off: still counted, nothing shown.
    sdk->isNetworkInterstitialOpen = false;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "menu", true);
    // The count goes from 2 to 3 although the switch is off, so it is raised before the switch is
    // looked at.
    EXPECT_EQ(engine::Prefs::GetInt("menu_house interstitial popup times {0}"), 3);
    EXPECT_EQ(house->fullScreenShows, 1);

    // Promotion off: no house interstitial is shown.
    sdk->isNetworkInterstitialOpen = true;
    PromotSystem::PromotSystemManagers::Instance()->setEnablePromot(false);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "", true);
    EXPECT_EQ(house->fullScreenShows, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("_house interstitial popup times {0}")) << "no menu name, no count";
}

}  // namespace
