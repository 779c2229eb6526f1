// The older garage over the shipped data: stepping through the cars, its bars, the full upgrade by
// video, play on one stamina point, the item rows with their own unlock, and the paged car drag.
#include "economy/tests/GarageFixture.h"

#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/garage/older/CarButtonDrag.h"
#include "economy/garage/older/Garage.h"
#include "economy/garage/older/ItemBuyButton.h"
#include "economy/garage/older/ItemListCtrl.h"
#include "economy/timers/PPSystem.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/app/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace garagetest {
namespace {

using engine::GameObject;

// Makes a new object with a RectTransform and hangs it under the parent when one is given; without
// one it stays a root.
engine::RectTransform* Rect(const char* name, engine::Transform* parent = nullptr) {
    auto* rt = GameObject::Create(name)->AddComponent<engine::RectTransform>();
    if (parent) rt->SetParent(parent, false);
    return rt;
}

// These tests build the global ::Garage by hand and never call Enter, so the inherited garage
// pointer stays null. Shown, ShowCar and TapItem would dereference it and must not be used here;
// ask the garage that Build returns instead.
class OlderGarageTest : public GarageTest {
public:
    // The older garage on a bare screen: its buttons, texts, bars and three item rows.
    ::Garage* Build() {
        engine::Transform* canvas = Rect("Screen");
        // The unlock question has to exist before an item is clicked, because the item test
        // reaches it through WatchAdToUnlockItem::sington.
        engine::InstantiatePath("WatchAdToUnlockItem", canvas);
        GameObject* g = GameObject::Create("OldGarage");
        // Kept inactive while its fields are filled in, so that the garage comes alive at
        // SetActive(true) with its buttons, texts, bars and rows already in place. A field the
        // garage needs belongs between these two calls.
        g->SetActive(false);
        auto* old = g->AddComponent<::Garage>();
        old->busSpace = GameObject::Create("BusSpace")->transform();
        old->leftButton = GameObject::Create("Left");
        old->rightButton = GameObject::Create("Right");
        old->carNeedMoney = Rect("CarPrice", canvas)->gameObject()->AddComponent<engine::Text>();
        old->upDateNeedMoney = Rect("UpgradePrice", canvas)->gameObject()->AddComponent<engine::Text>();
        // The loop runs over the addresses of the four fields, so each assignment through bar
        // fills the garage's own field with a separate image.
        for (auto* bar : {&old->speedLevel, &old->speedMaxLevel, &old->handlLevel, &old->handlMaxLevel})
            *bar = Rect("Bar", canvas)->gameObject()->AddComponent<engine::Image>();
        old->paints = Row(canvas, ItemBuyButton::ItemType::paint);
        old->wheels = Row(canvas, ItemBuyButton::ItemType::wheel);
        old->borads = Row(canvas, ItemBuyButton::ItemType::board);
        g->SetActive(true);
        tw.Step();
        return old;
    }
    // Builds one item row and the button it copies. The type is set on that template, which is how
    // the paint, wheel and board rows differ; the template hangs under the canvas, outside the
    // row's plane.
    ItemListCtrl* Row(engine::Transform* canvas, ItemBuyButton::ItemType type) {
        auto* row = Rect("Row", canvas)->gameObject()->AddComponent<ItemListCtrl>();
        row->plane = Rect("Plane", row->transform());
        engine::RectTransform* button = Rect("ItemButton", canvas);
        auto* item = button->gameObject()->AddComponent<ItemBuyButton>();
        item->type = type;
        item->paintColor = Rect("Look", button)->gameObject()->AddComponent<engine::Image>();
        item->button = button->gameObject()->AddComponent<engine::Image>();
        item->carlock = Rect("Lock", button)->gameObject()->AddComponent<engine::Image>();
        item->needmoney = Rect("Price", button)->gameObject()->AddComponent<engine::Text>();
        row->copyobj = button->gameObject();
        return row;
    }
    // Has no bounds check: i must be below the size of row->list.
    static ItemBuyButton* ButtonOf(ItemListCtrl* row, int i) { return row->list[i]->GetComponent<ItemBuyButton>(); }
};

TEST_F(OlderGarageTest, TheCarButtonsAndBarsFollowTheCarOnShow) {
    ::Garage* old = Build();
    ASSERT_EQ(old->cars.size(), 8u);
    EXPECT_FALSE(old->leftButton->activeSelf());
    EXPECT_TRUE(old->rightButton->activeSelf());
    // Seven steps lead from car 0 to car 7, the last of eight; the other two prove that stepping
    // stops there and does not wrap.
    for (int i = 0; i < 9; ++i) old->OnRight();
    EXPECT_EQ(old->nowCar, 7) << "the last car stays";
    EXPECT_FALSE(old->rightButton->activeSelf());
    EXPECT_TRUE(old->leftButton->activeSelf());
    EXPECT_EQ(old->carNeedMoney->text, "30000");

    // The city bus at level 3: speed 70 + 4 a level over 120, handling 44 + 1 over 100.
    while (old->nowCar > 0) old->OnLeft();
    // Writing the level into the record does not redraw the page, so FreashPage has to follow
    // before the bars are read.
    old->GetNowCar()->nowLevel = 3;
    old->FreashPage();
    // Level 3 gives 70 + 4 * 3 = 82 and the top level 5 gives 70 + 4 * 5 = 90. Handling goes the
    // same way: 44 + 3 = 47 and 44 + 5 = 49.
    EXPECT_FLOAT_EQ(old->speedLevel->fillAmount(), 82.0f / 120.0f);
    EXPECT_FLOAT_EQ(old->speedMaxLevel->fillAmount(), 90.0f / 120.0f);
    EXPECT_FLOAT_EQ(old->handlLevel->fillAmount(), 47.0f / 100.0f);
    EXPECT_FLOAT_EQ(old->handlMaxLevel->fillAmount(), 49.0f / 100.0f);
}

TEST_F(OlderGarageTest, AVideoGivesTheFullUpgradeOnceAndOnlyWhenAskedFor) {
    ::Garage* old = Build();
    old->GetNowCar()->nowLevel = 1;
    old->OnRewardAdCompleted();
    EXPECT_EQ(old->GetNowCar()->nowLevel, 1) << "no video was asked for";
    // Readiness comes first, since OnFullUpdate is what asks for the video. Its completion then
    // lifts the car from level 1 straight to 5.
    adReady = true;
    old->OnFullUpdate();
    SDKManager::Instance()->WatchRewardAdComplete();
    EXPECT_EQ(old->GetNowCar()->nowLevel, 5);
    EXPECT_EQ(engine::Prefs::GetInt("car1_nowLevel", 0), 5);

    // Coins never take it past 5 either.
    User()->money = 10000;
    // There are coins to spare, so an unchanged balance shows that the level limit refused the
    // step, not a lack of money.
    old->UpgradeYes();
    EXPECT_EQ(User()->money, 10000);
    EXPECT_EQ(old->GetNowCar()->nowLevel, 5);
}

TEST_F(OlderGarageTest, PlaySpendsOneStaminaPointAndDrivesOrOffersARefill) {
    ::Garage* old = Build();
    PPSystem::Instance()->nowPP = 1;
    old->Play();
    EXPECT_EQ(PPSystem::Instance()->nowPP, 0);
    EXPECT_EQ(Loading::loadName, "ingame");
    EXPECT_EQ(User()->nowcar.get(), "car1");

    // Cleared so that the empty name checked below can only mean that this second Play, now at
    // zero stamina, loaded nothing.
    Loading::loadName.clear();
    old->Play();
    EXPECT_TRUE(Loading::loadName.empty());
    tw.Step();
    EXPECT_NE(engine::FindObjectOfType<PPAdderCanvas>(), nullptr);

    // A locked car is not played.
    PPSystem::Instance()->nowPP = 3;
    // The next car is still locked in a fresh store. With 3 points in hand, stamina cannot be the
    // reason for refusing, and the unchanged 3 shows that a refused play costs nothing.
    old->OnRight();
    old->Play();
    EXPECT_TRUE(Loading::loadName.empty());
    EXPECT_EQ(PPSystem::Instance()->nowPP, 3);
}

TEST_F(OlderGarageTest, ItemRowsShowTheirItemsAndUnlockTheAskedOneForCoins) {
    ::Garage* old = Build();
    std::shared_ptr<Car> car = old->GetNowCar();
    ItemListCtrl* paints = old->paints.get();
    ASSERT_EQ(paints->list.size(), 5u);
    std::vector<std::shared_ptr<Item>> three(car->paint_list.items().begin(), car->paint_list.items().begin() + 3);
    // The row had five entries and now gets three items; their buttons stand at x = 40, 105 and
    // 170.
    paints->CreatList(three);
    EXPECT_EQ(paints->plane->sizeDelta(), engine::Vector2(300, 100));
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(paints->list[i]->GetComponent<engine::RectTransform>()->anchoredPosition().x, 40 + 65 * i);

    // Looks: a locked paint at half its colour with its plain price, a locked wheel in grey.
    std::shared_ptr<Item> red = car->paint_list[1];
    // This is the car's own shared record, not a copy, so the colour and price set here are also
    // what the purchase below works with.
    red->paintcolor = engine::Color(1, 0.4f, 0.2f, 1);
    red->money = 12500;
    ButtonOf(paints, 1)->LoadData(red);
    // Halving (1, 0.4, 0.2) gives (0.5, 0.2, 0.1), while alpha stays at 1.
    EXPECT_EQ(ButtonOf(paints, 1)->paintColor->color, engine::Color(0.5f, 0.2f, 0.1f, 1));
    EXPECT_EQ(ButtonOf(paints, 1)->needmoney->text, "12500");
    EXPECT_EQ(ButtonOf(old->wheels.get(), 1)->paintColor->color, engine::Color(0.5f, 0.5f, 0.5f, 1));

    // A locked item is asked about, not applied; one coin short sends to the shop, its no asks
    // again; exactly the price buys it and puts it on.
    ItemBuyButton* button = ButtonOf(paints, 1);
    button->OnClick();
    // The click alone must leave the owned paint on; only the completed purchase further down
    // changes nowpaint.
    EXPECT_EQ(Key(car->nowpaint.get()), "car1_Paint1");
    User()->money = 12499;
    WatchAdToUnlockItem::sington->OnBuy();
    EXPECT_EQ(Dialog(), "Not enough cash!\nDo you want to buy some?");
    InfoWindowsCtrl::sington->OnNo();
    tw.Step();
    EXPECT_TRUE(WatchAdToUnlockItem::IsAsking(button->gameObject()));
    User()->money = 12500;
    WatchAdToUnlockItem::sington->OnBuy();
    EXPECT_EQ(User()->money, 0);
    EXPECT_TRUE(red->isunlcok);
    EXPECT_EQ(Key(car->nowpaint.get()), "car1_Paint2");
    EXPECT_FALSE(button->carlock->gameObject()->activeSelf());
}

TEST_F(OlderGarageTest, ThePagedDragTurnsPagesByOffsetAndByAQuickLastStep) {
    // The width and maxPage are both set before the strip is activated, so the component starts
    // with its final values.
    engine::Screen::width = 1600;
    engine::RectTransform* strip = Rect("Strip");
    strip->gameObject()->SetActive(false);
    auto* drag = strip->gameObject()->AddComponent<CarButtonDrag>();
    drag->maxPage = 8;
    strip->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(drag->screenScale, 0.5f);
    drag->DragBy({10, 0});
    // The expected 15 is 10 * 1.5, which matches one plus the screenScale of 0.5.
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 15);

    struct Case {
        float offset;
        int page;
    } cases[] = {{-1920, 2}, {-640, 0}, {-1280, 1}, {500, 0}, {-99999, 7}};
    // Pages lie 640 apart with page 0 at -640, so -1920 is page 2. Offsets beyond either end are
    // held to the range: 500 gives 0 and -99999 gives 7, the last of maxPage 8.
    for (const Case& c : cases) {
        strip->SetAnchoredPosition({c.offset, 0});
        // A drag of zero leaves the strip where it was put and only makes the component work out
        // its page again.
        drag->DragBy({0, 0});
        EXPECT_EQ(drag->nowPage, c.page) << c.offset;
    }

    // A drag that stays on its page but ends with a quick step left turns to the next page; the
    // message it sent carries the page it stayed on.
    strip->SetAnchoredPosition({-1280, 0});
    drag->DragBy({0, 0});
    // Marks page 1 as the page the drag began on. The step of -60 is far too short to reach page 2
    // by offset, so the turn to 2 comes from EndDrag.
    drag->oldPage = drag->nowPage;
    drag->DragBy({-60, 0});
    drag->EndDrag();
    EXPECT_EQ(drag->nowPage, 2);
    // The width is static and would carry over into later tests. The checks above are EXPECTs,
    // which do not return early, so this line is reached even when one fails.
    engine::Screen::width = 1280;
}

}  // namespace
}  // namespace garagetest
