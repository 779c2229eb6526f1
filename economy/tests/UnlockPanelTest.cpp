// The unlock panel over records of each unlock kind, with enough and with too few coins, and the
// unlock-all offers: coins and unlocks are stored together, nothing is ever paid for twice.
#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "economy/tests/EconomyFixture.h"
#include "economy/garage/Garage.h"
#include "economy/unlock/UnlockAllItems_Cars.h"
#include "economy/unlock/UnlockAllItems_Levels.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/serialize/Instantiate.h"
#include "ui/UITween.h"
#include "engine/prefs/Prefs.h"

namespace economytest {
namespace {

// One car for each unlock kind at 5000 coins, affordable with the starting 12000. carAny names no
// kind, and carDear costs more than the player has. Of the levels only 7 is open, which leaves 8
// and 9 for the unlock-all offers.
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
        // The base comes first; UseData then puts these records in place of the ones the fixture
        // works with.
        EconomyTest::SetUp();
        UseData(kCars);
    }
    // A restart of the game on the same store, with this test's records.
    void Reopen() {
        // Restart comes first, then the records are loaded again and take their saved values from
        // the store. Records fetched earlier are objects from before the restart, so a test that
        // wants to know what was saved must call Fetch or User() again.
        Restart();
        UseData(kCars);
    }
    UnlockTypePanel* MakePanel() {
        // Each part is a bare object, enough to read which roots the panel switches on. No frame
        // runs here, so the checks see what SetUnlockData and the buy calls do immediately.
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
        // The shared_ptr is captured by value, so the record stays alive for as long as the panel
        // keeps the callback, even across a Reopen.
        panel->SetUnlockData(car, [car] { car->isunlcok = true; });
    }
};

TEST_F(UnlockPanelTest, EachUnlockKindWithEnoughCoins) {
    // byCoins and byVideo say which way may unlock the car. A gift car allows neither, and a car
    // without a kind allows both and shows all the ways.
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
            // Each round starts from an empty store. Otherwise the unlock and the spent coins of
            // the round before would be read back by Reopen.
            engine::Prefs::DeleteAll();
            Reopen();
            UnlockTypePanel* panel = MakePanel();
            std::shared_ptr<Car> car = Fetch(c.car);
            ShowCar(panel, car);
            EXPECT_EQ(Look(panel), c.look);
            if (viaVideo) {
                // Also called for kinds that have no video way. There no unlock may follow,
                // although a video is ready and a report arrives.
                panel->UnLockByWatchAd();
                VideoCompletes();
                VideoCompletes();  // a repeated report pays nothing more
            } else {
                // After the first purchase 7000 coins are left, enough for another 5000. The
                // second tap must therefore be stopped because the car is owned, not because coins
                // are short.
                panel->UnLockByCashBuy();
                panel->UnLockByCashBuy();  // a second tap takes no more coins
            }
            // The expected result of this round. carCoin by coins is unlocked and leaves 12000 -
            // 5000 = 7000; carCoin by video stays locked and leaves 12000.
            const bool unlocked = viaVideo ? c.byVideo : c.byCoins;
            const int paid = unlocked && !viaVideo ? 5000 : 0;
            EXPECT_EQ(User()->money.get(), 12000 - paid) << (viaVideo ? "video" : "coins");
            EXPECT_EQ(car->isunlcok.get(), unlocked);
            // Both are in the store already, before any frame ran.
            Reopen();
            EXPECT_EQ(User()->money.get(), 12000 - paid);
            EXPECT_EQ(Fetch(c.car)->isunlcok.get(), unlocked);
            // Removes this round's panel, so that none with an old callback is around in the next.
            engine::DestroyImmediate(panel->gameObject());
        }
    }
}

TEST_F(UnlockPanelTest, EachUnlockKindWithTooFewCoins) {
    struct Case {
        const char* car;
        bool asks;  // the coin way is offered, so the player is asked to buy coins
    } cases[] = {{"carCoin", true}, {"carWatchAd", false}, {"carCoinAndWatchAd", true}, {"carGift", false},
                 {"carAny", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car);
        // A tip left by the previous case would be read as this one's, and the kinds that must
        // stay silent would fail.
        CloseTip();
        tw.Step(1);
        // One coin below the price of 5000, the closest amount that must still be refused.
        User()->money = 4999;
        UnlockTypePanel* panel = MakePanel();
        std::shared_ptr<Car> car = Fetch(c.car);
        ShowCar(panel, car);
        panel->UnLockByCashBuy();
        // Only kinds with a coin way ask the player to get more coins; for the others the tap does
        // nothing at all, so Tip() stays empty.
        EXPECT_EQ(Tip(), c.asks ? std::string(UnlockTypePanel::kNotEnoughCoins) : std::string());
        EXPECT_EQ(User()->money.get(), 4999);
        EXPECT_FALSE(car->isunlcok.get());
        // Reads the records back from the store, to show that the refusal saved neither an unlock
        // nor a changed balance. The unsaved state alone would not prove that.
        Reopen();
        EXPECT_FALSE(Fetch(c.car)->isunlcok.get());
        EXPECT_EQ(User()->money.get(), 4999);
        engine::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(UnlockPanelTest, TooFewCoinsOpensTheNotEnoughDialogAndChangesNothing) {
    UnlockTypePanel* panel = MakePanel();
    std::shared_ptr<Car> car = Fetch("carDear");
    int succeeded = 0;
    ShowCar(panel, car);
    // The second callback is the one for a successful unlock; the count shows that a refused
    // purchase does not report success.
    panel->SetUnlockAnalyticsAction(nullptr, [&] { ++succeeded; }, nullptr, nullptr);
    // The price label groups the thousands with a comma.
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
    // Panel and car date from before the Reopen. The purchase charges the current user but marks
    // the car object that the callback holds, so the check looks at that pointer and not at a
    // fresh Fetch.
    panel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 0);
    EXPECT_TRUE(car->isunlcok.get());

    // No video ready: the tip, nothing else.
    UnlockTypePanel* other = MakePanel();
    // No video has been made ready in this test, so the tap ends in the tip.
    ShowCar(other, Fetch("carWatchAd"));
    other->UnLockByWatchAd();
    EXPECT_EQ(Tip(), UnlockTypePanel::kNoAd);
    EXPECT_FALSE(Fetch("carWatchAd")->isunlcok.get());
}

TEST_F(UnlockPanelTest, AnOwnedThingShowsTheMaskedLookAndCannotBeBoughtAgain) {
    UnlockTypePanel* panel = MakePanel();
    // This overload takes the kind, whether the thing is still locked, the price and the unlock
    // callback. Passing false means owned, so running the callback at all fails the test.
    panel->SetUnlockData("CoinAndWatchAd", false, 12500, [] { FAIL() << "paid for something owned"; });
    // Owned things swap every root of their kind for its mask: ways, coin and watch are masked,
    // while the gift mask stays off because this kind has no gift way.
    EXPECT_EQ(Look(panel), "0000 1110");
    EXPECT_EQ(panel->coinPriceText->text, "12,500");
    panel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 12000);
    // The two queries differ for mixed kinds: coins are one way here, but not the only one.
    EXPECT_FALSE(UnlockTypePanel::OnlyCoinUnlockAvailable("CoinAndWatchAd"));
    EXPECT_TRUE(UnlockTypePanel::CoinUnlockAvailable("CoinAndWatchAd"));
}

class UnlockAllTest : public UnlockPanelTest {
public:
    UnlockAllItems_Levels* Offer(std::vector<std::string> keys, int price) {
        std::vector<std::shared_ptr<LevelData>> list;
        // Looks the records up by key and passes them to the overload below, which does the real
        // setup.
        for (const std::string& key : keys) list.push_back(GameDataExtensions::TryGetCustom<LevelData>(key));
        return Offer(list, price);
    }
    UnlockAllItems_Levels* Offer(std::vector<std::shared_ptr<LevelData>> list, int price) {
        engine::GameObject* host = Part("UnlockAllLevels");
        auto* offer = host->AddComponent<UnlockAllItems_Levels>();
        offer->unlockTypePanel = MakePanel();
        // The price is set on the panel directly, as one sum for the whole list and not the total
        // of the records' own prices.
        offer->unlockTypePanel->coin = price;
        // The offer gets its first frame before SetDatas, which then decides at once whether it
        // shows.
        tw.Step(1);
        offer->SetDatas(list);
        return offer;
    }
    // Fetches the record anew on each call, so after a Reopen it tells what was stored.
    static bool Owned(const char* key) { return GameDataExtensions::TryGetCustom<LevelData>(key)->isunlcok; }
};

TEST_F(UnlockAllTest, UnlocksEveryRecordOnceAndTellsTheOtherOffers) {
    UnlockAllItems_Levels* offer = Offer({"level7", "level8", "level9"}, 3000);
    // Another screen's offer over a record of the same list (as the map and level lists share
    // the scene's records).
    UnlockAllItems_Levels* sibling = Offer(std::vector{offer->allDatas[2]}, 1000);
    // Both offers show because each list still has a locked record. The sibling holds the same
    // level9 object, not a copy, so the first offer's purchase changes its list too.
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(sibling->gameObject()->activeSelf());

    offer->unlockTypePanel->UnLockByCashBuy();
    // 12000 - 3000 = 9000: one price for the whole list, though level7 in it was already open.
    EXPECT_EQ(User()->money.get(), 9000);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_FALSE(sibling->gameObject()->activeSelf());  // re-checked on "PurchaseRewardEvent"
    Reopen();
    EXPECT_EQ(User()->money.get(), 9000);
    EXPECT_TRUE(Owned("level8"));
    EXPECT_TRUE(Owned("level9"));

    // Idempotent: once everything is owned, buying again takes nothing.
    offer->unlockTypePanel->UnLockByCashBuy();
    // A second charge would show in the balance: 6000 if the first offer took its 3000 again, 8000
    // if the sibling took its 1000.
    sibling->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 9000);
}

TEST_F(UnlockAllTest, AnOfferWithNothingLockedHidesAtOnce) {
    EXPECT_FALSE(Offer(std::vector<std::string>{"level7"}, 100)->gameObject()->activeSelf());
    // The vector type is spelled out because a bare {} would fit both Offer overloads and not
    // compile.
    EXPECT_FALSE(Offer(std::vector<std::string>{}, 100)->gameObject()->activeSelf());
}

// Stands in for the garage's page: counts its redraws, by message and by notification.
struct GaragePage : engine::Script {
    int redraws = 0;
    void Start() override { kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreashPage"); }
    // Has to match the AddObserver in Start, or the center would keep a pointer to a destroyed
    // page.
    void OnDestroy() override { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }
    void FreashPage() { ++redraws; }
    static void Describe(engine::TypeBuilder<GaragePage>& t) {
        t.Base<engine::Script>();
        // Makes the method callable by its name, which is all that the message list and the
        // notification carry.
        t.Method("FreashPage", &GaragePage::FreashPage);
    }
};

TEST_F(UnlockAllTest, AllCarsFromTheGaragesListAreUnlockedOnceAndThePageRedrawnTwice) {
    // A type that exists only in this test, so it must be registered here before the page is added
    // as a component.
    engine::TypeRegistry::Global().Register<GaragePage>();
    engine::GameObject* garageObject = Part("Garage");
    // Garage and page sit on the same object, so a message sent to the garage's object by name
    // reaches the page.
    auto* garage = garageObject->AddComponent<ozm::Garage>();
    auto* page = garageObject->AddComponent<GaragePage>();
    auto* offer = Part("UnlockAllCars")->AddComponent<UnlockAllItems_Cars>();
    offer->unlockTypePanel = MakePanel();
    offer->unlockTypePanel->coin = 8000;
    offer->unlockSuccessMessages = {"FreashPage"};
    tw.Step(1);
    // Contains cars that the panel would not sell for coins one by one, a video car and a gift
    // car; the offer for the whole list unlocks them all the same.
    std::vector<std::shared_ptr<Car>> cars{Fetch("carCoin"), Fetch("carWatchAd"), Fetch("carGift")};
    offer->SetGarage(garage, cars);
    EXPECT_TRUE(offer->gameObject()->activeSelf());

    offer->unlockTypePanel->UnLockByCashBuy();
    offer->unlockTypePanel->UnLockByCashBuy();
    // 12000 - 8000 = 4000, charged once for two taps. The redraw count below is also taken after
    // both taps, so the second one sent no messages either.
    EXPECT_EQ(User()->money.get(), 4000);
    EXPECT_EQ(page->redraws, 2);  // the offer's message list, then the garage itself
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    Reopen();
    for (const char* key : {"carCoin", "carWatchAd", "carGift"}) EXPECT_TRUE(Fetch(key)->isunlcok.get()) << key;
    // Not in the list given to SetGarage, so it must stay locked: the offer covers that list and
    // not every car on record.
    EXPECT_FALSE(Fetch("carDear")->isunlcok.get());
    EXPECT_EQ(User()->money.get(), 4000);
}

// An item cell that asks the popup and counts the answers it gets back.
struct AskingCell : engine::Script {
    int bought = 0, watched = 0;
    void BuyYes() { ++bought; }
    void WatchBuyOk() { ++watched; }
    static void Describe(engine::TypeBuilder<AskingCell>& t) {
        t.Base<engine::Script>();
        // The popup is given its answers as method names, so both must be registered under exactly
        // these strings.
        t.Method("BuyYes", &AskingCell::BuyYes);
        t.Method("WatchBuyOk", &AskingCell::WatchBuyOk);
    }
};

class UnlockPopupTest : public EconomyTest {
public:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::TypeRegistry::Global().Register<AskingCell>();
        popup = engine::InstantiatePath("WatchAdToUnlockItem");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use popup
        // without checking it again.
        ASSERT_NE(popup, nullptr);
        tw.Step(1);
    }
    AskingCell* Cell(const char* name) { return engine::GameObject::Create(name)->AddComponent<AskingCell>(); }
    static bool Shown() {
        // Looks the popup's tween up by name in the shared list. The result is false both when the
        // tween is hidden and when no such tween is listed.
        for (UITween* t : UITween::totalTweenList())
            if (t->tweenName == WatchAdToUnlockItem::kTweenName) return t->isShow;
        return false;
    }
    float Scale() const { return popup->transform()->localScale().x; }
    engine::GameObject* popup = nullptr;
};

TEST_F(UnlockPopupTest, AsksFillsAndAnswersTheAskingCell) {
    AskingCell* paint = Cell("Paint");
    EXPECT_EQ(Scale(), 0.0f);  // the hidden look it starts in
    // Takes the asking cell, the question, the price text and the names of the two methods to call
    // back, one for coins and one for a video. It returns the popup already in the scene and does
    // not create another.
    WatchAdToUnlockItem* asked =
        WatchAdToUnlockItem::AddInfo(paint->gameObject(), "Do you wanna unlock this paint?", "3000", "BuyYes", "WatchBuyOk");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->gameObject(), popup);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(Shown()) << "the first ask fills the popup without a tween jump";
    EXPECT_EQ(asked->info->text, "Do you wanna unlock this paint?");
    EXPECT_EQ(asked->itembuyText->text, "3000");
    // The popup charges nothing itself here: it calls BuyYes on the asking cell by name, then
    // hides itself by scaling back to zero.
    asked->OnBuy();
    EXPECT_EQ(paint->bought, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Scale(), 0.0f);

    WatchAdToUnlockItem::AddInfo(paint->gameObject(), "Do you wanna unlock this tyre?", "500", "BuyYes", "WatchBuyOk");
    EXPECT_TRUE(Shown()) << "a later ask jumps the tween to shown first";
    WatchAdToUnlockItem::CloseInfo();
    EXPECT_FALSE(Shown());
}

TEST_F(UnlockPopupTest, AVideoAnswersTheCellItWasAskedForOnce) {
    AskingCell* paint = Cell("Paint");
    AskingCell* wheel = Cell("Wheel");
    WatchAdToUnlockItem* asked =
        WatchAdToUnlockItem::AddInfo(paint->gameObject(), "?", "3000", "BuyYes", "WatchBuyOk");
    asked->OnWatchAd();  // no video ready
    EXPECT_EQ(Tip(), WatchAdToUnlockItem::kNoAd);
    EXPECT_EQ(paint->watched, 0);
    CloseTip();

    adReady = true;
    tw.Step(1);
    asked->OnWatchAd();
    // Makes sure the show really belongs to the popup before its contents are changed below.
    ASSERT_EQ(VideoTarget(), asked);
    // The player asks about another cell while the video plays.
    WatchAdToUnlockItem::AddInfo(wheel->gameObject(), "?", "500", "BuyYes", "WatchBuyOk");
    VideoCompletes();
    VideoCompletes();
    // The answer goes to the cell that was current when the video was started, not to the one now
    // shown, and the repeated report adds nothing.
    EXPECT_EQ(paint->watched, 1);
    EXPECT_EQ(wheel->watched, 0);

    // A cell that asks only for coins gets no video.
    WatchAdToUnlockItem::AddInfo(wheel->gameObject(), "?", "500", "BuyYes", "");
    // A video is still ready at this point, so the zero below comes from the cell not offering
    // that way and not from a missing video.
    asked->OnWatchAd();
    VideoCompletes();
    EXPECT_EQ(wheel->watched, 0);
}

}  // namespace
}  // namespace economytest
