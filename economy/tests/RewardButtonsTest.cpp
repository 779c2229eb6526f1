// Rewarded-video buttons: readiness looks, one payment per show, cooldown cycles on the wall
// clock, and the shop's coin item.
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/rewards/ShopW.h"
#include "economy/rewards/ShopWacthAd.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "economy/rewards/WatchAdGetReward.h"
#include "economy/rewards/WatchAdGetRewardInGame.h"
#include "economy/tests/EconomyFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ui/panels/WidgetManager.h"

namespace economytest {
namespace {

// Shared builders for the button tests. The rewards counter is a member, so the listeners added
// here and in the tests can count payments through the captured fixture.
class RewardButtons : public EconomyTest {
protected:
    engine::Button* MakeButton(engine::GameObject* parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform());
        return object->AddComponent<engine::Button>();
    }
    // Builds the object that a cooldown component expects: three child buttons, one for each look,
    // and a countdown label. keyWord prefixes the Prefs keys of the cycle, so "Gift" gives
    // "GiftCanWatch". It and the references are set before the Step, which runs the component's
    // first frame; a cycle already in Prefs therefore shows as soon as this returns.
    template <class T>
    T* MakeCooldownButton(const char* keyWord) {
        engine::GameObject* object = engine::GameObject::Create("Reward");
        T* button = object->AddComponent<T>();
        button->keyWord = keyWord;
        button->watchAdButton = MakeButton(object, "Watch");
        button->waitAdButton = MakeButton(object, "Wait");
        button->noAdButton = MakeButton(object, "NoAd");
        engine::GameObject* label = engine::GameObject::Create("Countdown");
        label->transform()->SetParent(object->transform());
        button->text = label->AddComponent<engine::Text>();
        button->OnReward.AddListener([this] { ++rewards; });
        tw.Step();
        return button;
    }
    // Which of the three looks shows: "watch", "wait", "noad" (or a mix when wrong).
    template <class T>
    std::string Look(T* b) {
        // The names are appended, so two looks showing together give "watchwait" and none gives an
        // empty string; either fails a comparison with a single name.
        std::string look;
        if (b->watchAdButton->gameObject()->activeSelf()) look += "watch";
        if (b->waitAdButton->gameObject()->activeSelf()) look += "wait";
        if (b->noAdButton->gameObject()->activeSelf()) look += "noad";
        return look;
    }
    void TapAndComplete(engine::Button* watch) {
        // Goes through the button's click event, so the listener that the component attached is
        // tested too.
        watch->onClick.Invoke();
        VideoCompletes();
        tw.Step(40);  // past the half-second guard
    }
    int rewards = 0;
};

TEST_F(RewardButtons, OwnerRoutedButtonPaysOnceAndOnlyWhenReady) {
    engine::GameObject* object = engine::GameObject::Create("Routed");
    auto* button = object->AddComponent<RewardWatchAdButton>();
    int started = 0, paid = 0;
    // With this action set, the owner decides what a tap does. Here it counts the tap and starts
    // the video with the button as the target, and the finished view comes back through
    // finishWatchAdAction.
    button->availableActionButton = [&](RewardWatchAdButton* b) {
        ++started;
        RewardVideo::Watch(b);
    };
    button->finishWatchAdAction = [&] { ++paid; };
    tw.Step();
    button->OnClickWatchVideo();  // nothing ready
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Tip(), "No Ad Available!\nPlease check your internet connection");
    // The first tip has to go, or the empty Tip() expected after the muted tap would read the old
    // text.
    CloseTip();
    tw.Step();
    // Turns off the button's own tip; the tap with no video ready is then silent.
    button->isShowNoAD = false;
    button->OnClickWatchVideo();
    EXPECT_EQ(Tip(), "");

    adReady = true;
    tw.Step();
    button->OnClickWatchVideo();
    button->OnClickWatchVideo();  // a second tap while the video plays joins the same show
    // The action ran for both taps, but payment is counted per show: the first report pays and
    // uses the show up, so the second finds nothing to pay.
    EXPECT_EQ(started, 2);
    VideoCompletes();
    VideoCompletes();
    EXPECT_EQ(paid, 1);
    // A new tap after a completed show opens a new one, which pays again. The guard is per show
    // and not for the life of the button.
    button->OnClickWatchVideo();
    VideoCompletes();
    EXPECT_EQ(paid, 2);
}

TEST_F(RewardButtons, ThreeVideosThenAWaitThatEndsOnTheWallClock) {
    adReady = true;
    auto* button = MakeCooldownButton<WatchAdGetReward>("Gift");
    EXPECT_EQ(Look(button), "watch");
    for (int i = 0; i < 3; ++i) TapAndComplete(button->watchAdButton.get());
    EXPECT_EQ(rewards, 3);
    // The third view closes the cycle: watching is blocked, the view counter is back at 0, and the
    // end of the wait is stored as an absolute time 600 s ahead.
    EXPECT_EQ(engine::Prefs::GetInt("GiftCanWatch"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("GiftCanWatchTimes"), 0);
    EXPECT_DOUBLE_EQ(StoredDue("GiftLastReTime"), Now() + 600);
    // One second of the 600 has passed, so 599 s remain, shown as 09:59.
    Away(1);
    tw.Step();
    EXPECT_EQ(Look(button), "wait");
    EXPECT_EQ(button->text->text, "09:59");
    VideoCompletes();  // a late repeat of the last report
    EXPECT_EQ(rewards, 3);
    // 1 + 599 = 600 s, exactly the stored due time, so the wait ends on reaching it and not one
    // second later.
    Away(599);
    tw.Step(2);
    EXPECT_EQ(Look(button), "watch");
    EXPECT_EQ(engine::Prefs::GetInt("GiftCanWatch"), 1);
    // The cooldown is over and CanWatch is 1, so only the missing video can cause this look.
    adReady = false;
    tw.Step();
    EXPECT_EQ(Look(button), "noad");
}

TEST_F(RewardButtons, AWaitSurvivesARestartAndEndsOnTheFirstFrameAfterIt) {
    // Written before the button exists, as if left by an earlier run with 300 s still to wait.
    engine::Prefs::SetInt("GiftCanWatch", 0);
    engine::Prefs::SetString("GiftLastReTime", TimerClock::Format(Now() + 300));
    auto* waiting = MakeCooldownButton<WatchAdGetReward>("Gift");
    // No video is ready here either, so this also shows that a running wait takes precedence over
    // the no-video look.
    EXPECT_EQ(Look(waiting), "wait");
    // Removed at once, so that the second button can know about the wait only from Prefs.
    engine::DestroyImmediate(waiting->gameObject());
    Away(400);  // closed across the end of the wait
    adReady = true;
    auto* button = MakeCooldownButton<WatchAdGetReward>("Gift");
    EXPECT_EQ(Look(button), "watch");
    EXPECT_EQ(engine::Prefs::GetInt("GiftCanWatch"), 1);
}

TEST_F(RewardButtons, ACooldownClockSetBackWaitsAtMostItsPeriod) {
    engine::Prefs::SetInt("GiftCanWatch", 0);
    engine::Prefs::SetString("GiftLastReTime", TimerClock::Format(Now() + 86400));
    auto* button = MakeCooldownButton<WatchAdGetRewardInGame>("Gift");
    // A due time a whole day ahead cannot come from a 600 s period. It is cut to now + 600, so a
    // clock that was set back does not lock the button for a day.
    EXPECT_DOUBLE_EQ(button->lastTime, Now() + 600);
    Away(55);
    tw.Step();
    // 600 - 55 = 545 s, which is 9 min 5 s. This component writes the numbers without leading
    // zeros, unlike WatchAdGetReward with its "09:59".
    EXPECT_EQ(button->text->text, "9:5");
}

TEST_F(RewardButtons, AnEmptyKeywordSharesTheShopItemsCycle) {
    adReady = true;
    engine::GameObject* shopObject = engine::GameObject::Create("ShopItem");
    auto* shop = shopObject->AddComponent<ShopWacthAd>();
    shop->text = shopObject->AddComponent<engine::Text>();
    tw.Step();
    for (int i = 0; i < 3; ++i) {
        shop->OnWatchVideo();
        VideoCompletes();
        VideoCompletes();  // repeated reports pay nothing more
    }
    // Three shows of 1000 coins each on top of 12000; paying all six reports would have given
    // 18000.
    EXPECT_EQ(User()->money.get(), 12000 + 3000);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), 15000);
    EXPECT_EQ(engine::Prefs::GetInt("CanWatch"), 0);
    EXPECT_TRUE(shop->wait);
    tw.Step();
    EXPECT_EQ(shop->text->text, "10");  // whole minutes, counted upwards
    // Nobody has watched a video on this button, yet it starts out waiting, because it reads the
    // cycle that the shop item has just stored.
    auto* sharing = MakeCooldownButton<WatchAdGetReward>("");
    EXPECT_EQ(Look(sharing), "wait");
    Away(600);
    tw.Step();
    EXPECT_FALSE(shop->wait);
    EXPECT_EQ(Look(sharing), "watch");
}

TEST_F(RewardButtons, TwoStateButtonSwitchesOnReadinessAndReportsNoVideo) {
    engine::GameObject* object = engine::GameObject::Create("TwoStates");
    auto* button = object->AddComponent<WatchAdButtonWithTwoStates>();
    button->availableObject = engine::GameObject::Create("Ready");
    button->noAvailableObject = engine::GameObject::Create("None");
    int noVideo = 0;
    button->onNoAvailable.AddListener([&] { ++noVideo; });
    button->OnReward.AddListener([this] { ++rewards; });
    tw.Step();
    EXPECT_FALSE(button->availableObject->activeSelf());
    EXPECT_TRUE(button->noAvailableObject->activeSelf());
    // With nothing ready the tap only raises onNoAvailable. No show starts, which is why the video
    // target stays null.
    button->OnClickWatchVideo();
    EXPECT_EQ(noVideo, 1);
    EXPECT_EQ(VideoTarget(), nullptr);
    adReady = true;
    tw.Step();
    EXPECT_TRUE(button->availableObject->activeSelf());
    button->OnClickWatchVideo();
    VideoCompletes();
    VideoCompletes();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace economytest

namespace economytest {
namespace {

// The shop as shipped, opened from the stamina dialog over the scene's panel stack.
TEST_F(RewardButtons, TheStaminaDialogsShopButtonOpensTheShopWithItsCoinVideo) {
    Enter("Garage");
    // The test puts up the tagged canvas and the panel stack before the dialog opens; GoShop then
    // places the shop on that stack, where GetWidget(0) finds it.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->tag = "Parent";
    auto* stack = engine::GameObject::Create("WidgetManager")->AddComponent<Norvik::Widget::WidgetManager>();
    PPAdderCanvas* dialog = PPAdderCanvas::Open();
    tw.Step();
    dialog->GoShop();
    tw.Step();
    ASSERT_NE(stack->GetWidget(0), nullptr);
    auto* shop = dynamic_cast<ShopW*>(stack->GetWidget(0));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->closeButton->transform()->localScale().x, 0.0f);  // not the driving scene
    EXPECT_EQ(Count<PPAdderCanvas>(), 1);                             // the dialog stays

    auto* coins = shop->GetComponentInChildren<ShopWacthAd>();
    ASSERT_NE(coins, nullptr);
    adReady = true;
    tw.Step();
    // Clicked through the Button, so the wiring in the shop's template is covered as well. Two
    // reports of one show pay 1000 once: 12000 + 1000 = 13000.
    coins->GetComponent<engine::Button>()->onClick.Invoke();
    VideoCompletes();
    VideoCompletes();
    EXPECT_EQ(User()->money.get(), 13000);
}

}  // namespace
}  // namespace economytest
