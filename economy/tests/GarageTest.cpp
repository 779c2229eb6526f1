// The shipped garage from a fresh store: the car on show, buying cars, the five upgrade steps,
// paint and wheel try-ons, purchases and their put-back, play by mode, and the badges.
#include "economy/tests/GarageFixture.h"

#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/garage/GarageUnlockCheck.h"
#include "economy/timers/PPSystem.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "levels/modes/ModeInfo.h"
#include "ui/panels/WidgetManager.h"

namespace garagetest {
namespace {

using Norvik::Widget::WidgetManager;
using Norvik::Widget::WidgetName;

constexpr const char* kNotEnough = "Not enough cash!\nDo you want to buy some?";

TEST_F(GarageTest, EnteringShowsTheChosenCarAndCentresTheCarListOnItHalfASecondLater) {
    struct Case {
        const char* stored;
        int shown;
    } cases[] = {{"car3", 2}, {"car99", 0}};
    for (const Case& c : cases) {
        User()->nowcar = c.stored;
        Enter();
        EXPECT_EQ(garage->nowCar, c.shown) << c.stored;
        ASSERT_EQ(garage->carShows.size(), 8u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(garage->carShows[i]->activeSelf(), i == c.shown) << c.stored << " model " << i;
        tw.StepSeconds(0.6);
        EXPECT_EQ(garage->buyCarScroller->CenterCellIndex() % 8, c.shown) << c.stored;
    }
    for (const auto& e : tw.log().Entries())
        if (e.level == engine::LogLevel::Error && e.message.find("too early") == std::string::npos)
            ADD_FAILURE() << e.message;
}

TEST_F(GarageTest, ACarIsBoughtWithEnoughCoinsOnlyAndOnlyOnce) {
    Enter();
    ShowCar(1);  // the tour coach, 2000 coins
    ASSERT_EQ(Shown()->Key(), "car2");
    User()->money = 1999;
    garage->BuyCarYes();
    EXPECT_EQ(Dialog(), kNotEnough);
    EXPECT_EQ(User()->money, 1999);
    EXPECT_FALSE(Shown()->isunlcok);

    User()->money = 2000;
    garage->BuyCarYes();
    EXPECT_TRUE(Shown()->isunlcok);
    EXPECT_EQ(User()->money, 0);
    EXPECT_EQ(engine::Prefs::GetInt("car2_isunlcok", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", -1), 0);

    User()->money = 5000;
    garage->BuyCarYes();
    EXPECT_EQ(User()->money, 5000) << "an owned car is not bought again";
}

TEST_F(GarageTest, UpgradesStepFromZeroToFiveWithTheirPriceAndBarsThenStop) {
    Enter();
    std::shared_ptr<Car> car = Shown();  // the city bus: 300 a step, handling 44 + 1 a step
    User()->money = 100;
    garage->UpgradeYes();
    EXPECT_EQ(Dialog(), kNotEnough);
    EXPECT_EQ(car->nowLevel, 0);
    EXPECT_EQ(User()->money, 100);

    User()->money = 2000;
    EXPECT_EQ(garage->upDateNeedMoney->text, "300");
    for (int n = 1; n <= 5; ++n) {
        garage->UpgradeYes();
        EXPECT_EQ(car->nowLevel, n);
        EXPECT_EQ(User()->money, 2000 - 300 * n);
        EXPECT_EQ(engine::Prefs::GetInt("car1_nowLevel", -1), n);
        EXPECT_FLOAT_EQ(garage->handlLevel->fillAmount(), (44.0f + n) / 60.0f);
        EXPECT_FLOAT_EQ(garage->handlLevel2->fillAmount(), (44.0f + n) / 60.0f);
        EXPECT_FLOAT_EQ(garage->handlMaxLevel->fillAmount(), 49.0f / 60.0f);
        EXPECT_FLOAT_EQ(garage->levleImage->fillAmount(), n / 5.0f);
    }
    EXPECT_FLOAT_EQ(garage->handlLevel->fillAmount(), garage->handlMaxLevel->fillAmount());
    EXPECT_FLOAT_EQ(garage->speedLevel->fillAmount(), garage->speedMaxLevel->fillAmount());

    // At level 5 neither coins nor a video buy another step.
    garage->UpgradeYes();
    garage->OnRewardAdCompleted();
    EXPECT_EQ(car->nowLevel, 5);
    EXPECT_EQ(User()->money, 500);
    // The upgrade button hides itself.
    tw.StepSeconds(0.5);
    engine::GameObject* button = engine::GameObject::Find("Canvas/UpgardeBanner/UpgradeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0);
}

// Paint and wheels go the same way: try a locked item on, put the owned one back on leaving,
// buy with exactly the price, or be sent to the shop with one coin less.
TEST_F(GarageTest, PaintAndWheelsAreTriedOnBoughtAndPutBack) {
    struct Kind {
        bool paint;
        const char* locked;  // item 3 of the city bus
        int price;
        const char* stored;
    } kinds[] = {{true, "car1_Paint3", 400, "car1_nowpaint"}, {false, "car1_Wheel3", 600, "car1_nowwheel"}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.locked);
        Enter();
        std::shared_ptr<Car> car = Shown();
        const std::string owned = k.paint ? "car1_Paint1" : "car1_Wheel1";
        k.paint ? garage->PaintClick() : garage->WheelClick();
        tw.Step();
        TapItem(k.paint, k.locked);
        EXPECT_EQ(Key(k.paint ? car->nowpaint.get() : car->nowwheel.get()), k.locked) << "tried on";
        EXPECT_EQ(Key(k.paint ? car->temppaint.get() : car->tempwheel.get()), owned);
        CarItemsView* cell = ItemCell(k.paint ? garage->paintScroller.get() : garage->wheelScroller.get(), k.locked);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(WatchAdToUnlockItem::IsAsking(cell->gameObject()));
        EXPECT_EQ(WatchAdToUnlockItem::sington->itembuyText->text, std::to_string(k.price));

        // One coin short: the shop question, nothing bought; its "no" asks again.
        User()->money = k.price - 1;
        WatchAdToUnlockItem::sington->OnBuy();
        EXPECT_EQ(Dialog(), kNotEnough);
        EXPECT_EQ(User()->money, k.price - 1);
        InfoWindowsCtrl::sington->OnNo();
        tw.Step();
        EXPECT_TRUE(WatchAdToUnlockItem::IsAsking(cell->gameObject()));

        // Leaving puts the owned item back before anything reads the record.
        engine::SceneManager::LoadScene("Cover");
        tw.Step(2);
        EXPECT_EQ(engine::Prefs::GetString(k.stored, ""), owned);

        // Exactly the price buys it, and it stays on.
        Enter();
        car = Shown();
        k.paint ? garage->PaintClick() : garage->WheelClick();
        tw.Step();
        TapItem(k.paint, k.locked);
        User()->money = k.price;
        WatchAdToUnlockItem::sington->OnBuy();
        EXPECT_EQ(User()->money, 0);
        EXPECT_EQ(engine::Prefs::GetInt(std::string(k.locked) + "_isunlcok", 0), 1);
        EXPECT_EQ(Key(k.paint ? car->temppaint.get() : car->tempwheel.get()), k.locked);
        engine::SceneManager::LoadScene("Cover");
        tw.Step(2);
        EXPECT_EQ(engine::Prefs::GetString(k.stored, ""), k.locked);
    }
}

TEST_F(GarageTest, APopupAnswerPaysForTheItemItWasOpenedForNotWhatItsCellShowsLater) {
    Enter();
    std::shared_ptr<Car> car = Shown();
    garage->PaintClick();
    tw.Step();
    TapItem(true, "car1_Paint3");
    CarItemsView* cell = ItemCell(garage->paintScroller.get(), "car1_Paint3");
    ASSERT_NE(cell, nullptr);
    // The recycled cell is handed another item before the answer comes.
    cell->SetData(car->paint_list[3]);
    User()->money = 5000;
    WatchAdToUnlockItem::sington->OnBuy();
    EXPECT_EQ(engine::Prefs::GetInt("car1_Paint3_isunlcok", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("car1_Paint4_isunlcok", 0), 0);
    EXPECT_EQ(User()->money, 5000 - 400);

    // A video answer pays once, for its item.
    TapItem(true, "car1_Paint5");
    adReady = true;
    WatchAdToUnlockItem::sington->OnWatchAd();
    SDKManager::Instance()->WatchRewardAdComplete();
    SDKManager::Instance()->WatchRewardAdComplete();
    EXPECT_EQ(engine::Prefs::GetInt("car1_Paint5_isunlcok", 0), 1);
    EXPECT_EQ(User()->money, 4600);

    // A cell scrolled out of the list closes the question it asked.
    TapItem(true, "car1_Paint4");
    CarItemsView* asker = ItemCell(garage->paintScroller.get(), "car1_Paint4");
    ASSERT_TRUE(WatchAdToUnlockItem::IsAsking(asker->gameObject()));
    garage->paintScroller->SetScrollPosition(0);
    garage->paintScroller->SetScrollPosition(garage->paintScroller->ScrollSize());
    EXPECT_FALSE(WatchAdToUnlockItem::IsAsking(asker->gameObject()));
    WatchAdToUnlockItem::sington->OnBuy();
    EXPECT_EQ(engine::Prefs::GetInt("car1_Paint4_isunlcok", 0), 0);
    EXPECT_EQ(User()->money, 4600);
}

TEST_F(GarageTest, PlayStoresTheCarAndGoesWhereTheModeSays) {
    Enter();
    ShowCar(2);
    Shown()->isunlcok = true;
    garage->Play();
    tw.Step();
    ASSERT_TRUE(WidgetManager::Instance()->CheckTopWidget(WidgetName::ModesSelectPanel));

    struct Case {
        bool freeRide;
        int stamina;
        const char* scene;  // "" : the stamina refill opens instead
    } cases[] = {{true, 0, "ingame"}, {false, 3, "ingame"}, {false, 3, "SceneSelect"}, {false, 0, ""}};
    for (const Case& c : cases) {
        Loading::loadName.clear();
        ModeInfo::GetSington()->SetIsFreeMode(c.freeRide);
        PPSystem::Instance()->nowPP = c.stamina;
        garage->OnModePlay();
        EXPECT_EQ(Loading::loadName, c.scene) << c.freeRide << " " << c.stamina;
        EXPECT_EQ(engine::Prefs::GetString("UserData_nowcar", ""), "car3");
    }
    EXPECT_EQ(engine::Prefs::GetInt("isFirstEnterGame", 0), 1);
    tw.Step();
    auto* refill = engine::FindObjectOfType<PPAdderCanvas>();
    ASSERT_NE(refill, nullptr);
    WidgetManager::Instance()->Pop(false);
    refill->OnAddSucceed.Invoke();
    tw.Step();
    EXPECT_TRUE(WidgetManager::Instance()->CheckTopWidget(WidgetName::ModesSelectPanel)) << "pushed again";
}

TEST_F(GarageTest, PlayWithALockedCarDoesNothing) {
    Enter();
    ShowCar(3);
    garage->Play();
    tw.Step();
    EXPECT_FALSE(WidgetManager::Instance()->CheckTopWidget(WidgetName::ModesSelectPanel));
}

TEST_F(GarageTest, BadgesFollowCoinsAndVideosFiveTimesASecond) {
    Enter();
    auto* check = engine::FindObjectOfType<GarageUnlockCheck>();
    ASSERT_NE(check, nullptr);
    auto lit = [&] {
        std::string s;
        for (auto* b : {check->paintUnlockAvailable.get(), check->tyreUnlockAvailable.get(),
                        check->upgradeAvailable.get(), check->buyCarAvailable.get()})
            s += b->activeSelf() ? '1' : '0';
        return s;
    };
    // No video: only a car that coins can buy (the coach at 2000; the gift-only hauler never).
    User()->money = 500;
    tw.StepSeconds(0.25);
    EXPECT_EQ(lit(), "0000");
    User()->money = 2000;
    tw.Step();
    EXPECT_EQ(lit(), "0000") << "not before the next refresh";
    tw.StepSeconds(0.25);
    EXPECT_EQ(lit(), "0001");

    adReady = true;
    User()->money = 0;
    tw.StepSeconds(0.25);
    EXPECT_EQ(lit(), "1111");
    // On a locked car only the car badge can show.
    ShowCar(1);
    tw.StepSeconds(0.25);
    EXPECT_EQ(lit(), "0001");

    // A paused game does not refresh.
    engine::Time::timeScale = 0;
    adReady = false;
    tw.StepSeconds(0.5);
    EXPECT_EQ(lit(), "0001");
    engine::Time::timeScale = 1;
}

}  // namespace
}  // namespace garagetest
