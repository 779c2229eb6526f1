// The services' screen components: interstitial-state buttons, the more-games button, the house-ad
// news panel and the leftover house-banner component.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/events/PointerEventData.h"
#include "kits/KitTypes.h"
#include "kits/ads/LocalAdNetwork.h"
#include "services/SDKManager.h"
#include "services/ServicesTypes.h"
#include "services/ads/HouseAds.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/screens/InterstitalHouseAdPanel.h"
#include "services/screens/InterstitialAdStateButton.h"
#include "services/screens/MoreGameAnimation.h"
#include "services/screens/MoreGameButton.h"
#include "services/screens/houseadnew.h"
#include "ui/anim/UiAnimation.h"

namespace {

// Counts activations, which shows not only whether an object is on but how often it was switched
// on.
class EnableCounter : public engine::Script {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class ScreenServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<EnableCounter>("ScreenServicesEnableCounter");
        // The list of opened URLs is static, so entries from an earlier test are cleared before
        // this one looks at it.
        engine::Application::ClearOpenedURLs();
        sdk = SDKManager::Instance();
    }
    // The ad network is one object for the whole process; resetting it keeps its settings and
    // loaded ads out of the next test.
    void TearDown() override { kits::LocalAdNetwork::Get().Reset(); }

    // Builds a component the way a scene would deliver it. The object stays inactive while the
    // component is added and configured, so whatever runs on activation already finds its fields
    // set.
    template <class T>
    T* Make(const char* name, const std::function<void(T&)>& configure) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        configure(*component);
        object->SetActive(true);
        return component;
    }
    // Makes an object for a component to switch on and off. It is created active, so its counter
    // already stands at 1 before the component under test touches it.
    static engine::GameObject* Look(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<EnableCounter>();
        return object;
    }
    static int Enables(engine::GameObject* object) { return object->GetComponent<EnableCounter>()->enables; }
    static std::string PublisherSearch() { return "market://search?q=pub:Parkway%20Games"; }

    engine::TestWorld tw;
    SDKManager* sdk = nullptr;
};

TEST_F(ScreenServicesTest, AnInterstitialButtonChangesItsLookOnlyWhenReadinessChanges) {
    engine::GameObject* available = Look("Available");
    engine::GameObject* none = Look("None");
    auto* button = Make<InterstitialAdStateButton>("Button", [&](InterstitialAdStateButton& b) {
        b.availableStateItems = {available};
        b.noAvailableStateItems = {none};
    });
    tw.Step();
    EXPECT_FALSE(available->activeSelf());
    EXPECT_TRUE(none->activeSelf());
    tw.StepSeconds(1.0);  // the network's interstitial has loaded
    EXPECT_TRUE(available->activeSelf());
    EXPECT_FALSE(none->activeSelf());
    // Creation gives 1, the first step switches the object off, and the loaded ad switches it on
    // again for 2. A button that toggled its look on each frame would count higher.
    EXPECT_EQ(Enables(available), 2) << "made active, then once more on the change only";

    button->ShowInterstitialAds();
    EXPECT_EQ(kits::LocalAdNetwork::Get().showing(), kits::AdShowing::Interstitial);
    tw.Step();
    // Showing the ad uses it up, so the next step finds none ready and the look goes back.
    EXPECT_FALSE(available->activeSelf());

    // Asked for the house kind alone, it never lights up here: there is no house interstitial.
    tw.StepSeconds(10.0);
    auto* house = Make<InterstitialAdStateButton>("HouseButton", [&](InterstitialAdStateButton& b) {
        b.autoDetectAdStateAndChangeType = false;
        b.availableStateItems = {Look("HouseAvailable")};
    });
    tw.Step();
    // Makes sure a network ad really is ready; otherwise the dark house button below would prove
    // nothing.
    ASSERT_TRUE(sdk->IsInterstitialAdReady());
    EXPECT_FALSE(house->adStateFlag);
    EXPECT_FALSE(house->availableStateItems[0]->activeSelf());
}

TEST_F(ScreenServicesTest, TheMoreGamesButtonFollowsItsListAndOpensThePublisherPageWithoutOne) {
    engine::GameObject* promoted = Look("Promoted");
    engine::GameObject* plain = Look("Plain");
    auto* button = Make<MoreGameButton>("MoreGames", [&](MoreGameButton& b) {
        b.dialogType = MoreGameDialogType::TapSperatorMoreGame;
        b.analyticsKeyWord = "menu more games";
        b.promotStateObject = promoted;
        b.unPromotStateObject = plain;
    });
    tw.Step();
    EXPECT_FALSE(promoted->activeSelf());
    EXPECT_TRUE(plain->activeSelf());

    engine::PointerEventData tap;
    button->OnPointerUp(tap);
    EXPECT_EQ(engine::Application::openedURLs().back(), PublisherSearch());
    // The key is the button's analyticsKeyWord followed by " tap times {0}", with the braces kept
    // as text.
    EXPECT_EQ(engine::Prefs::GetInt("menu more games tap times {0}"), 1);

    PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
    promotion->setEnablePromot(true);
    // An entry with nothing filled in is enough: the button's state depends on the list having a
    // game, not on what the game holds.
    promotion->promotGames.push_back(std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
    tw.Step();
    EXPECT_TRUE(promoted->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
    // Changed on a running button, so this also shows that the kind is read again on later steps
    // and not only at start.
    button->dialogType = MoreGameDialogType::SplashMoreGameList;  // the launch list is never ready here
    tw.Step();
    EXPECT_FALSE(promoted->activeSelf());
}

TEST_F(ScreenServicesTest, TheNewsPanelShowsOrHandsOverToTheMoreGamesAndClosesOnce) {
    // Called before any panel exists: the static entry must log an error and return instead of
    // using a missing panel.
    InterstitalHouseAdPanel::Show("menu", nullptr, true, false);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Null InterstitalHouseAdPanel"));

    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* noPicture = Look("NoPicture");
    auto* panel = Make<InterstitalHouseAdPanel>("News", [&](InterstitalHouseAdPanel& p) {
        p.itemRoot = root;
        p.newGameNoReadyItems = {noPicture};
    });
    tw.Step();
    EXPECT_FALSE(root->activeSelf()) << "hidden at start";

    InterstitalHouseAdPanel::Show("menu", nullptr, true, false);  // no picture: the more-games way
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(engine::Application::openedURLs().back(), PublisherSearch());

    int closed = 0;
    // With the third argument false the panel opens even without a picture and shows its
    // no-picture items; with true, as above, it stays hidden and the more-games page opens
    // instead.
    InterstitalHouseAdPanel::Show("", [&] { ++closed; }, false, false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(noPicture->activeSelf());
    panel->OnClickNewGame();
    EXPECT_TRUE(tw.log().Contains("New Game Panel Game Link : is empty . Should not have this event --> Time "));
    panel->CloseNewGamesPanel();
    // The second close must not run the callback again, so closed stays at 1.
    panel->CloseNewGamesPanel();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(root->activeSelf());

    engine::Destroy(panel->gameObject());
    tw.Step();
    // The same error was logged at the top of the test, so the log is emptied to make sure the
    // next check sees a new one.
    tw.log().Clear();
    InterstitalHouseAdPanel::Show("menu", nullptr, true, false);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Null InterstitalHouseAdPanel")) << "a destroyed panel is none";
}

TEST_F(ScreenServicesTest, WithoutAListTheMoreGamesIconNeverPlaysAndTheOldBannerSwitchesOff) {
    engine::GameObject* has = Look("Has");
    engine::GameObject* no = Look("No");
    auto* icon = Make<MoreGameAnimation>("Icon", [&](MoreGameAnimation& a) {
        a.hasObject = has;
        a.noObject = no;
        a.timeDuration = 0.5f;
    });
    // Two seconds cover four periods of 0.5 s, so an icon that ignored the missing list would have
    // had time to play.
    tw.StepSeconds(2.0);
    EXPECT_FALSE(has->activeSelf());
    EXPECT_TRUE(no->activeSelf());
    EXPECT_FALSE(icon->isPlaying);

    engine::GameObject* old = engine::GameObject::Create("HouseBannerOld");
    old->AddComponent<houseadnew>();
    // No step is made after adding the component, so it has to switch its object off as it is
    // added.
    EXPECT_FALSE(old->activeSelf());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "HouseBannerOld should be delete :"));
}

}  // namespace

namespace {

// Changes only the answer about the list; everything else stays as HouseAds has it.
class ListReady : public HouseAds {
public:
    bool IsMoreGamesListReady() override { return true; }
};

// Follows the icon through three runs: one that ends at once, one that ends after a delay, and one
// whose icon is destroyed before the delay is over.
TEST_F(ScreenServicesTest, WithAListTheIconPlaysEveryPeriodAndALateEndFindsItGone) {
    HouseAds::Use(std::make_shared<ListReady>());
    engine::GameObject* has = Look("Has");
    engine::GameObject* no = Look("No");
    UiAnimation* frames = Make<UiAnimation>("Frames", [](UiAnimation& a) {
        a.aotoPlay = false;
        a.loop = 0;  // no repeats: its end is reported, at once with no frames
    });
    auto* icon = Make<MoreGameAnimation>("Icon", [&](MoreGameAnimation& a) {
        a.hasObject = has;
        a.noObject = no;
        a.timeDuration = 1.0f;
        a.yoAnimation = frames;
    });
    tw.Step();
    EXPECT_TRUE(has->activeSelf());
    EXPECT_FALSE(no->activeSelf());
    EXPECT_FALSE(icon->isPlaying) << "played in the first frame and ended";
    EXPECT_FLOAT_EQ(icon->timer, 0.0f);
    tw.StepSeconds(0.5);
    EXPECT_GT(icon->timer, 0.4f) << "the next run waits for its period";

    frames->loop = 3;  // repeats: the end follows half a second after the start
    // Brings the time since the first run to about 1.1 s. The second run starts near 1.0 and ends
    // near 1.5, so it is still playing here and over after the next 0.6 s.
    tw.StepSeconds(0.6);
    EXPECT_TRUE(icon->isPlaying);
    tw.StepSeconds(0.6);
    EXPECT_FALSE(icon->isPlaying);
    // The wait begins again when a run ends, so after an end near 1.5 the third run starts near
    // 2.5. This step reaches about 2.8, inside its half second.
    tw.StepSeconds(1.1);
    ASSERT_TRUE(icon->isPlaying);
    engine::Destroy(icon->gameObject());  // gone before its delayed end
    // Passes the moment when the delayed end would have arrived. There is nothing left to check;
    // the test holds if the late end does not touch the destroyed icon.
    tw.StepSeconds(1.0);
}

}  // namespace

namespace {

TEST_F(ScreenServicesTest, TheMoreGamesViewsAreThePromotionClientsAndAListNeverReadyGivesWayToThePublisher) {
    PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
    promotion->setEnablePromot(true);
    promotion->promotGames.push_back(std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::TapSperatorMoreGame, "");
    EXPECT_TRUE(promotion->InShowingPromotMoregames());

    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
    // Also shows that the first call, which opened the promotion view, did not open the publisher
    // page as well.
    EXPECT_TRUE(engine::Application::openedURLs().empty()) << "the list is given its time first";
    // Long enough for the wait for the list to run out; only then does the publisher page open.
    tw.StepSeconds(15.0);
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), PublisherSearch());
}

}  // namespace
