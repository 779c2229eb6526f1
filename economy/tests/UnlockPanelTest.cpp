// The unlock panel over records of each unlock kind, with enough and with too few coins, and the
// unlock-all offers: coins and unlocks are stored together, nothing is ever paid for twice.
#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "economy/tests/EconomyFixture.h"
#include "economy/unlock/UnlockAllItems_Levels.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/prefs/Prefs.h"

namespace economytest {
namespace {

constexpr const char* kCars = R"({
  "UserData": { "_gdeSchema": "UserData", "money": 12000, "nowlevel": 7 },
  "Coin": { "_gdeSchema": "UnlockType", "TypeName": "Coin" },
  "WatchAd": { "_gdeSchema": "UnlockType", "TypeName": "WatchAd" },
  "CoinAndWatchAd": { "_gdeSchema": "UnlockType", "TypeName": "CoinAndWatchAd" },
  "Gift": { "_gdeSchema": "UnlockType", "TypeName": "Gift" },
  "carCoin": { "_gdeSchema": "Car", "money": 5000, "unlockType": "Coin" },
  "carWatchAd": { "_gdeSchema": "Car", "money": 5000, "unlockType": "WatchAd" },
  "carCoinAndWatchAd": { "_gdeSchema": "Car", "money": 5000, "unlockType": "CoinAndWatchAd" },
  "carGift": { "_gdeSchema": "Car", "money": 5000, "unlockType": "Gift" },
  "carAny": { "_gdeSchema": "Car", "money": 5000 },
  "carDear": { "_gdeSchema": "Car", "money": 20000, "unlockType": "CoinAndWatchAd" },
  "level7": { "_gdeSchema": "LevelData", "isunlcok": true },
  "level8": { "_gdeSchema": "LevelData" },
  "level9": { "_gdeSchema": "LevelData" }
})";

engine::GameObject* Part(const char* name) {
    return engine::GameObject::Create(name);
}

class UnlockPanelTest : public EconomyTest {
public:
    void SetUp() override {
        EconomyTest::SetUp();
        UseData(kCars);
    }
    // A restart of the game on the same store, with this test's records.
    void Reopen() {
        Restart();
        UseData(kCars);
    }
    UnlockTypePanel* MakePanel() {
        auto* panel = Part("UnlockPanel")->AddComponent<UnlockTypePanel>();
        panel->unlockTypesRoot = Part("Ways");
        panel->unlockTypeMaskRoot = Part("WaysMask");
        panel->coinUnlockRoot = Part("Coin");
        panel->coinUnlockMaskRoot = Part("CoinMask");
        panel->watchUnlockRoot = Part("Watch");
        panel->watchUnlockMaskRoot = Part("WatchMask");
        panel->giftUnlockRoot = Part("Gift");
        panel->giftUnlockMaskRoot = Part("GiftMask");
        panel->coinPriceText = Part("Price")->AddComponent<engine::Text>();
        return panel;
    }
    // Which roots are on, in the order ways, coin, watch, gift, then the masks: "1110 0000".
    static std::string Look(UnlockTypePanel* p) {
        std::string s;
        for (auto* g : {p->unlockTypesRoot.get(), p->coinUnlockRoot.get(), p->watchUnlockRoot.get(),
                        p->giftUnlockRoot.get()})
            s += g->activeSelf() ? '1' : '0';
        s += ' ';
        for (auto* g : {p->unlockTypeMaskRoot.get(), p->coinUnlockMaskRoot.get(), p->watchUnlockMaskRoot.get(),
                        p->giftUnlockMaskRoot.get()})
            s += g->activeSelf() ? '1' : '0';
        return s;
    }
    static std::shared_ptr<Car> Fetch(const std::string& key) { return GameDataExtensions::TryGetCustom<Car>(key); }
    // The panel set up for a car as the garage sets it up: the unlock marks the car owned.
    void ShowCar(UnlockTypePanel* panel, const std::shared_ptr<Car>& car) {
        panel->SetUnlockData(car, [car] { car->isunlcok = true; });
    }
};

TEST_F(UnlockPanelTest, EachUnlockKindWithEnoughCoins) {
    struct Case {
        const char* car;
        const char* look;
        bool byCoins, byVideo;
    } cases[] = {
        {"carCoin", "1100 0000", true, false},
        {"carWatchAd", "1010 0000", false, true},
        {"carCoinAndWatchAd", "1110 0000", true, true},
        {"carGift", "1001 0000", false, false},
        {"carAny", "1111 0000", true, true},
    };
    adReady = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car);
        for (bool viaVideo : {false, true}) {
            engine::Prefs::DeleteAll();
            Reopen();
            UnlockTypePanel* panel = MakePanel();
            std::shared_ptr<Car> car = Fetch(c.car);
            ShowCar(panel, car);
            EXPECT_EQ(Look(panel), c.look);
            if (viaVideo) {
                panel->UnLockByWatchAd();
                VideoCompletes();
                VideoCompletes();  // a repeated report pays nothing more
            } else {
                panel->UnLockByCashBuy();
                panel->UnLockByCashBuy();  // a second tap takes no more coins
            }
            const bool unlocked = viaVideo ? c.byVideo : c.byCoins;
            const int paid = unlocked && !viaVideo ? 5000 : 0;
            EXPECT_EQ(User()->money.get(), 12000 - paid) << (viaVideo ? "video" : "coins");
            EXPECT_EQ(car->isunlcok.get(), unlocked);
            // Both are in the store already, before any frame ran.
            Reopen();
            EXPECT_EQ(User()->money.get(), 12000 - paid);
            EXPECT_EQ(Fetch(c.car)->isunlcok.get(), unlocked);
            engine::DestroyImmediate(panel->gameObject());
        }
    }
}

TEST_F(UnlockPanelTest, TooFewCoinsOpensTheNotEnoughDialogAndChangesNothing) {
    UnlockTypePanel* panel = MakePanel();
    std::shared_ptr<Car> car = Fetch("carDear");
    int succeeded = 0;
    ShowCar(panel, car);
    panel->SetUnlockAnalyticsAction(nullptr, [&] { ++succeeded; }, nullptr, nullptr);
    EXPECT_EQ(panel->coinPriceText->text, "20,000");
    panel->UnLockByCashBuy();
    EXPECT_EQ(Tip(), UnlockTypePanel::kNotEnoughCoins);
    EXPECT_EQ(User()->money.get(), 12000);
    EXPECT_FALSE(car->isunlcok.get());
    EXPECT_EQ(succeeded, 0);
    Reopen();
    EXPECT_FALSE(Fetch("carDear")->isunlcok.get());

    // Exactly enough coins: bought, none left.
    User()->money = 20000;
    CloseTip();
    panel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 0);
    EXPECT_TRUE(car->isunlcok.get());

    // No video ready: the tip, nothing else.
    UnlockTypePanel* other = MakePanel();
    ShowCar(other, Fetch("carWatchAd"));
    other->UnLockByWatchAd();
    EXPECT_EQ(Tip(), UnlockTypePanel::kNoAd);
    EXPECT_FALSE(Fetch("carWatchAd")->isunlcok.get());
}

TEST_F(UnlockPanelTest, AnOwnedThingShowsTheMaskedLookAndCannotBeBoughtAgain) {
    UnlockTypePanel* panel = MakePanel();
    panel->SetUnlockData("CoinAndWatchAd", false, 12500, [] { FAIL() << "paid for something owned"; });
    EXPECT_EQ(Look(panel), "0000 1110");
    EXPECT_EQ(panel->coinPriceText->text, "12,500");
    panel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 12000);
    EXPECT_FALSE(UnlockTypePanel::OnlyCoinUnlockAvailable("CoinAndWatchAd"));
    EXPECT_TRUE(UnlockTypePanel::CoinUnlockAvailable("CoinAndWatchAd"));
}

class UnlockAllTest : public UnlockPanelTest {
public:
    UnlockAllItems_Levels* Offer(std::vector<std::string> keys, int price) {
        std::vector<std::shared_ptr<LevelData>> list;
        for (const std::string& key : keys) list.push_back(GameDataExtensions::TryGetCustom<LevelData>(key));
        return Offer(list, price);
    }
    UnlockAllItems_Levels* Offer(std::vector<std::shared_ptr<LevelData>> list, int price) {
        engine::GameObject* host = Part("UnlockAllLevels");
        auto* offer = host->AddComponent<UnlockAllItems_Levels>();
        offer->unlockTypePanel = MakePanel();
        offer->unlockTypePanel->coin = price;
        tw.Step(1);
        offer->SetDatas(list);
        return offer;
    }
    static bool Owned(const char* key) { return GameDataExtensions::TryGetCustom<LevelData>(key)->isunlcok; }
};

TEST_F(UnlockAllTest, UnlocksEveryRecordOnceAndTellsTheOtherOffers) {
    UnlockAllItems_Levels* offer = Offer({"level7", "level8", "level9"}, 3000);
    // Another screen's offer over a record of the same list (as the map and level lists share
    // the scene's records).
    UnlockAllItems_Levels* sibling = Offer(std::vector{offer->allDatas[2]}, 1000);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(sibling->gameObject()->activeSelf());

    offer->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 9000);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_FALSE(sibling->gameObject()->activeSelf());  // re-checked on "PurchaseRewardEvent"
    Reopen();
    EXPECT_EQ(User()->money.get(), 9000);
    EXPECT_TRUE(Owned("level8"));
    EXPECT_TRUE(Owned("level9"));

    // Idempotent: once everything is owned, buying again takes nothing.
    offer->unlockTypePanel->UnLockByCashBuy();
    sibling->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 9000);
}

TEST_F(UnlockAllTest, AnOfferWithNothingLockedHidesAtOnce) {
    EXPECT_FALSE(Offer(std::vector<std::string>{"level7"}, 100)->gameObject()->activeSelf());
    EXPECT_FALSE(Offer(std::vector<std::string>{}, 100)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace economytest
