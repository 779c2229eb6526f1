// The network banner and the house banner sharing one place: screens asking for banners, panels
// locking them away, and the house banner filling in or standing in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"
#include "kits/ads/LocalAdNetwork.h"
#include "services/SDKManager.h"
#include "services/ServicesTypes.h"
#include "services/ads/AdNetworkManager.h"
#include "services/ads/HouseAds.h"
#include "services/screens/BannerToggler.h"
#include "services/screens/SDKBannerAdComponent.h"

namespace {

// Stands in for the real house banner once SetUp hands it to HouseAds. Tests set ready to decide
// whether it can show, and read the other fields to see what the arbitration asked of it.
class FakeHouseBanner : public HouseAds {
public:
    bool ready = true;
    bool showing = false;
    // Counts calls rather than state, because showing alone could not tell one show from a
    // repeated show every frame.
    int shows = 0;
    PromotBannerShowOptions shownWith;
    bool IsBannerReady() override { return ready; }
    bool IsBannerShowing() override { return showing; }
    void ShowBanner() override {
        showing = true;
        ++shows;
        // Copied at the moment of the call, so a later change to the shared options does not alter
        // what the test compares.
        shownWith = HouseAds::SharedBannerOptions();
    }
    void HideBanner() override { showing = false; }
};

const BannerShowOptions kBottomBanner(AdBannerPosition::BOTTOM, PromotBannerType::Banner);
const BannerShowOptions kTopSmart(AdBannerPosition::TOP, PromotBannerType::SmartBanner);

class BannerArbitrationTest : public ::testing::Test {
protected:
    // Types are registered and the fake is installed before the SDKManager is asked for, so
    // whatever it starts already finds them.
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
        HouseAds::Use(house);
        sdk = SDKManager::Instance();
        kits::LocalAdNetworkSettings settings;
        // With loads taking 0.1 seconds, the one-second step below covers the start-up load, and
        // each test begins with no load pending from it.
        settings.loadDelaySeconds = 0.1f;
        net().Configure(settings);
        tw.StepSeconds(1.0);  // the start-up loads: a hidden default banner
    }
    void TearDown() override {
        // The network is reached through a static accessor and outlives the test's world, so its
        // settings and counters are reset here.
        net().Reset();
        HouseAds::SharedBannerOptions() = {};  // shared by the whole run
    }
    static kits::LocalAdNetwork& net() { return kits::LocalAdNetwork::Get(); }

    // A component configured before its object wakes, as a template would set it.
    template <class T>
    T* Make(const char* name, const std::function<void(T&)>& configure) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // An inactive object does not wake a component added to it. Without this the component
        // would wake on default values, before configure has run.
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        configure(*component);
        object->SetActive(true);
        return component;
    }
    SDKBannerAdComponent* Screen(const char* name, BannerShowOptions options, bool force = false,
                                 bool destroyToClose = false) {
        // The lambda captures the arguments by reference, which holds because Make calls it before
        // returning and keeps no copy.
        return Make<SDKBannerAdComponent>(name, [&](SDKBannerAdComponent& c) {
            c.ShowOption = options;
            c.destroyToClose = destroyToClose;
            if (force) c.promotBannerOption = SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner;
        });
    }
    // The number of current lock holders, which tells a banner hidden by a lock from one that is
    // not wanted or not loaded.
    size_t Locks() const { return AdNetworkManager::Instance()->lockBannerItems.size(); }

    engine::TestWorld tw;
    std::shared_ptr<FakeHouseBanner> house = std::make_shared<FakeHouseBanner>();
    SDKManager* sdk = nullptr;
};

TEST_F(BannerArbitrationTest, AForcingScreenPutsTheReadyHouseBannerInPlaceOfTheNetworkBanner) {
    SDKBannerAdComponent* screen = Screen("Garage", kBottomBanner, true);
    tw.StepSeconds(0.5);
    EXPECT_EQ(sdk->specialPromotBannerOptionBanenr.get(), screen->gameObject());
    // Readiness is asserted first, so the hidden network banner below is explained by the lock and
    // not by an unfinished load.
    ASSERT_TRUE(AdNetworkManager::IsBannerAdReady(kBottomBanner));
    EXPECT_FALSE(net().bannerVisible()) << "locked by the forcing screen";
    EXPECT_EQ(Locks(), 1u);
    EXPECT_TRUE(house->showing);
    EXPECT_EQ(house->shownWith.Position, PromotBannerPosition::Botton);
    EXPECT_EQ(house->shownWith.Size, PromotBannerType::Banner);
    // The count is taken once the screen has settled, and three further frames must leave it
    // unchanged.
    const int shows = house->shows;
    tw.Step(3);
    EXPECT_EQ(house->shows, shows) << "shown once, not every frame";

    house->ready = false;  // the house banner can't show: the network banner comes back
    tw.Step();
    EXPECT_EQ(Locks(), 0u);
    EXPECT_TRUE(net().bannerVisible());
    EXPECT_FALSE(house->showing);

    house->ready = true;
    tw.Step();
    EXPECT_TRUE(house->showing);
    // Unlike the readiness case above, releasing the lock must not bring the network banner back,
    // because the closed screen's request to show goes with it.
    screen->gameObject()->SetActive(false);  // the screen closes: banner hidden, forcing released
    tw.Step();
    EXPECT_EQ(sdk->specialPromotBannerOptionBanenr.get(), nullptr);
    EXPECT_EQ(Locks(), 0u);
    EXPECT_FALSE(AdNetworkManager::IsWantShowShowBanner());
    EXPECT_FALSE(net().bannerVisible());
    EXPECT_FALSE(house->showing);
}

TEST_F(BannerArbitrationTest, TheHouseBannerFillsInWhileTheNetworkBannerLoadsAndGoesTheFrameAfter) {
    kits::LocalAdNetworkSettings slow;
    slow.loadDelaySeconds = 0.5f;
    net().Configure(slow);
    // Drops the default banner loaded in SetUp. With it still there, the show below could be
    // served at once and the loading phase would never be seen.
    sdk->DestroyBannerAd();
    sdk->ShowBannerAd(kBottomBanner);  // nothing loaded now: the network banner is still loading
    int framesLoading = 0;
    // The cap of 100 frames ends the loop if the load never completes.
    while (!AdNetworkManager::IsBannerAdReady(kBottomBanner) && framesLoading < 100) {
        tw.Step();
        // Readiness is asked again because the step may just have finished the load. In that frame
        // the house banner may or may not still be up, so it is not checked.
        if (!AdNetworkManager::IsBannerAdReady(kBottomBanner)) {
            EXPECT_TRUE(house->showing) << "frame " << framesLoading;
            ++framesLoading;
        }
    }
    // Guards against a load that finishes so early that the loop checked next to nothing.
    EXPECT_GT(framesLoading, 10);
    tw.Step();
    EXPECT_FALSE(house->showing);
    EXPECT_TRUE(net().bannerVisible());
}

TEST_F(BannerArbitrationTest, TheHouseBannerStaysAwayWhileOthersLockOrTheSwitchIsOff) {
    Screen("Garage", kBottomBanner, true);
    engine::GameObject* panel = Make<BannerToggler>("Shop", [](BannerToggler& t) {
                                    t.autoLockBanner = true;
                                    t.autoUnLockBanner = true;
                                })->gameObject();
    tw.StepSeconds(0.5);
    EXPECT_FALSE(house->showing) << "a panel locks the banners away";
    EXPECT_FALSE(net().bannerVisible());
    // A forcing screen and a locking panel are both present, yet the count is one, so their locks
    // do not add up.
    EXPECT_EQ(Locks(), 1u);

    // Closing the panel is enough: the forcing screen is still active, and the house banner
    // returns within a frame without a new request.
    panel->SetActive(false);
    tw.Step();
    EXPECT_TRUE(house->showing);

    sdk->isNetworkBannerOpen = false;
    tw.Step();
    EXPECT_FALSE(house->showing);
}

TEST_F(BannerArbitrationTest, ScreensShowTheLoadedBannerAtOnceOrLoadTheirOwn) {
    engine::GameObject* first = Screen("Menu", kBottomBanner)->gameObject();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(net().bannerVisible());
    first->SetActive(false);
    // Checked without a step in between, so closing a screen has to hide the banner immediately.
    EXPECT_FALSE(net().bannerVisible());

    // Baselines for the reuse check: the same placement must add one display call and no load
    // request.
    const int loads = net().loadRequests();
    const int displays = net().displayCalls();
    engine::GameObject* same = Screen("Levels", kBottomBanner)->gameObject();
    tw.Step();
    EXPECT_EQ(net().loadRequests(), loads);
    EXPECT_EQ(net().displayCalls(), displays + 1);
    EXPECT_TRUE(net().bannerVisible());
    same->SetActive(false);

    // The last argument sets destroyToClose, so closing this screen discards the banner instead of
    // just hiding it.
    SDKBannerAdComponent* other = Screen("Garage", kTopSmart, false, true);
    tw.Step();
    EXPECT_EQ(net().loadRequests(), loads + 1) << "another placement loads anew";
    tw.StepSeconds(0.5);
    EXPECT_TRUE(net().bannerVisible());
    other->gameObject()->SetActive(false);  // destroyed and loaded again, hidden
    // Two above the baseline: one load for the new placement and one for the replacement requested
    // on closing.
    EXPECT_EQ(net().loadRequests(), loads + 2);
    tw.StepSeconds(0.5);
    // The replacement finishes loading but stays hidden, ready for the next screen with this
    // placement.
    EXPECT_TRUE(AdNetworkManager::IsBannerAdReady(kTopSmart));
    EXPECT_FALSE(net().bannerVisible());

    // The refresh hook brings a banner back for a screen still up, and closes it with the switch off.
    SDKBannerAdComponent* up = Screen("Map", kTopSmart);
    tw.Step();
    up->SetEnabled(false);  // hidden, then shown again: no banner by itself
    up->SetEnabled(true);
    EXPECT_FALSE(net().bannerVisible());
    // No step follows the call, so the hook itself must show the banner, and with the switch off
    // must hide it.
    sdk->FreashSDKComponents();
    EXPECT_TRUE(net().bannerVisible());
    sdk->isNetworkBannerOpen = false;
    sdk->FreashSDKComponents();
    EXPECT_FALSE(net().bannerVisible());
}

}  // namespace
