// The older map screen: buttons built per map key, choosing only unlocked maps, coins after a
// question, the rewarded-video unlock, and Next to the garage.
#include <gtest/gtest.h>

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/SceneData.h"
#include "core/records/UserData.h"
#include "core/sceneflow/Loading.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "levels/selection/LevelListMaker.h"
#include "levels/selection/ozm/SceneButton.h"
#include "levels/selection/ozm/SceneSelect.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/paging/SelectType1.h"

namespace {

// Builds a small map screen by hand from a template button with its offers, a LevelListMaker that
// makes one button per map key, a page selector and the ozm::SceneSelect screen. All references
// are wired before the first step, because the maker fills its list during the steps. The fixture
// then gathers the made buttons, and the tests call their click, buy and video handlers and check
// the shared UserData, the button's own look and the current page. Child puts each part under its
// parent without keeping a world position.
engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    g->transform()->SetParent(parent->transform(), false);
    return g;
}

class OlderMapScreenTest : public ::testing::Test {
protected:
    OlderMapScreenTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        // A strip of map buttons built by the screen from one template with its offers and a
        // page selector.
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        pages = Child("Pages", canvas)->AddComponent<SelectType1>();
        engine::GameObject* maps = Child("Maps", canvas);
        engine::GameObject* button = Child("MapButton", maps);
        auto* map = button->AddComponent<ozm::SceneButton>();
        map->view = Child("View", button)->AddComponent<engine::Image>();
        map->lockImage = Child("Lock", button)->AddComponent<engine::Image>();
        map->outLine = Child("OutLine", button)->AddComponent<engine::Image>();
        map->needCoin = Child("Coins", button)->AddComponent<engine::Text>();
        map->sceneName = Child("Name", button)->AddComponent<engine::Text>();
        map->buyButton = Child("Buy", button);
        map->WatchADsReward = Child("WatchAd", button)->AddComponent<RewardWatchAdButton>();
        map->levelSelct = pages;
        auto* maker = Child("Maker", maps)->AddComponent<LevelListMaker>();
        maker->copyLevel = button;
        maker->tileX = 4;
        maker->tileY = 1;
        screen = Child("Screen", canvas)->AddComponent<ozm::SceneSelect>();
        screen->sceneCreator = maker;
        tw.Step(2);
        // Every maker in the world is asked, not just the one built above, and the lists are
        // joined in order. The tests rely on that order matching the order of the map keys.
        for (LevelListMaker* m : engine::FindObjectsOfType<LevelListMaker>())
            for (const auto& clone : m->list) buttons.push_back(clone->GetComponent<ozm::SceneButton>());
    }
    static std::shared_ptr<UserData> User() { return Main::Sington()->GetUserData(); }
    // Finds the first map not yet unlocked, or null when all are owned. The search runs afresh on
    // each call, so a test keeps the pointer it got: after an unlock, a second call would return a
    // different map.
    ozm::SceneButton* Locked() const {
        for (ozm::SceneButton* b : buttons)
            if (!b->Unlocked()) return b;
        return nullptr;
    }

    engine::TestWorld tw;
    SelectType1* pages = nullptr;
    ozm::SceneSelect* screen = nullptr;
    std::vector<ozm::SceneButton*> buttons;
};

TEST_F(OlderMapScreenTest, OneButtonPerMapWithItsLockAndOffers) {
    const auto keys = Main::Sington()->GetKeysBySchema("SceneData");
    ASSERT_EQ(buttons.size(), keys.size());
    ASSERT_GE(buttons.size(), 2u);
    // One index ties three things together: the order of the keys, the order of the buttons and
    // mapNumber, which is also the page a chosen map turns to.
    for (size_t i = 0; i < buttons.size(); ++i) {
        ozm::SceneButton* b = buttons[i];
        SCOPED_TRACE(keys[i]);
        ASSERT_TRUE(b->data);
        EXPECT_EQ(b->data->Key(), keys[i]);
        EXPECT_EQ(b->mapNumber, static_cast<int>(i));
        EXPECT_EQ(b->needCoin->text, std::to_string(b->data->money.get()));
        const bool locked = !b->Unlocked();
        EXPECT_EQ(b->lockImage->gameObject()->activeSelf(), locked);
        EXPECT_EQ(b->buyButton->activeSelf(), locked);
        // The buy offer depends on the lock alone, while the video offer also needs the map's usd
        // to equal kWatchAdUnlock. A locked map can therefore show the buy offer without the video
        // one, but not the reverse.
        EXPECT_EQ(b->WatchADsReward->gameObject()->activeSelf(),
                  locked && b->data->usd.get() == ozm::SceneButton::kWatchAdUnlock);
        // The offers left the button for its parent, so the button's own pop leaves them be.
        EXPECT_EQ(b->buyButton->transform()->parent(), b->transform()->parent());
        EXPECT_EQ(b->WatchADsReward->transform()->parent(), b->transform()->parent());
    }
}

TEST_F(OlderMapScreenTest, OnlyUnlockedMapsAreChosenAndTurnThePage) {
    ozm::SceneButton* locked = Locked();
    ASSERT_NE(locked, nullptr);
    ozm::SceneButton* open = buttons[0];
    ASSERT_TRUE(open->Unlocked());
    const std::string before = User()->nowScene.get();
    // A click on a locked map is ignored, so the current map stays the one read just before.
    locked->OnClick();
    EXPECT_EQ(User()->nowScene.get(), before);

    // The current map is moved away first, so the click on the open map has to write it. Had that
    // map been current already, a click that did nothing would pass as well.
    User()->nowScene = "elsewhere";
    open->OnClick();
    EXPECT_EQ(User()->nowScene.get(), open->data->Key());
    // The outline marks the chosen map, so it appears on this button and stays off the locked one.
    EXPECT_TRUE(open->outLine->gameObject()->activeSelf());
    EXPECT_FALSE(locked->outLine->gameObject()->activeSelf());
    EXPECT_EQ(pages->nowPage, open->mapNumber);
}

TEST_F(OlderMapScreenTest, BuyingAsksFirstPaysOnceAndTooFewCoinsOfferTheShop) {
    ozm::SceneButton* locked = Locked();
    ASSERT_NE(locked, nullptr);
    const int price = locked->data->money.get();
    // One coin short, yet OnBuy still asks its question: the balance is only weighed once BuyYes
    // answers it.
    User()->money = price - 1;
    locked->OnBuy();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text, "Do you wanna unlock this MAP?");
    // Called in place of pressing yes. The second question takes over the same info window, and
    // neither the lock nor the balance changes.
    locked->BuyYes();
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text, "Not enough cash!\nDo you want to buy some?");
    EXPECT_FALSE(locked->Unlocked());
    EXPECT_EQ(User()->money.get(), price - 1);

    User()->money = price + 7;
    // With the price plus 7 the purchase leaves 7. It also makes the new map the current one and
    // takes the buy offer away.
    locked->BuyYes();
    EXPECT_TRUE(locked->Unlocked());
    EXPECT_EQ(User()->money.get(), 7);
    EXPECT_EQ(User()->nowScene.get(), locked->data->Key());
    EXPECT_FALSE(locked->buyButton->activeSelf());
    locked->BuyYes();  // owned: nothing more is paid, and no question is asked
    // Running the success step again on an owned map must not touch the balance either.
    locked->SuccessFullyUpgradeCars();
    EXPECT_EQ(User()->money.get(), 7);
}

TEST_F(OlderMapScreenTest, AFinishedVideoUnlocksTheMapOnce) {
    ozm::SceneButton* locked = Locked();
    ASSERT_NE(locked, nullptr);
    // The fixture never sets this action, so finding one here shows that the map button hooked
    // itself up to its video offer.
    ASSERT_TRUE(locked->WatchADsReward->finishWatchAdAction);
    const int money = User()->money.get();
    // Invoked in place of a video watched to its end. Like a purchase, it unlocks the map and
    // makes it current.
    locked->WatchADsReward->finishWatchAdAction();
    EXPECT_TRUE(locked->Unlocked());
    EXPECT_EQ(User()->nowScene.get(), locked->data->Key());
    EXPECT_FALSE(locked->WatchADsReward->gameObject()->activeSelf());
    EXPECT_EQ(User()->money.get(), money);  // a video costs no coins
}

TEST_F(OlderMapScreenTest, NextGoesToTheGarageThroughTheLoadingScene) {
    // OnNext leaves the name of the target scene in loadName, and that is what the test reads.
    screen->OnNext();
    EXPECT_EQ(Loading::loadName, "Garage");
}

}  // namespace
