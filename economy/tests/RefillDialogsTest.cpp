// The stamina and fuel refill dialogs from their shipped templates: coins, videos, closing, and
// the empty-tank cycle that opens the fuel dialog.
#include "economy/dialogs/OilAddCanvas.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/tests/EconomyFixture.h"
#include "economy/timers/OiShowlPanel.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/graphics/Text.h"

namespace economytest {
namespace {

class RefillDialogs : public EconomyTest {
protected:
    // Steps one frame after opening, so callers read texts that the dialog has already filled in.
    // The callback is the retry to run after a refill.
    PPAdderCanvas* OpenStamina(std::function<void()> refilled = {}) {
        PPAdderCanvas* dialog = PPAdderCanvas::Open(std::move(refilled));
        tw.Step();
        return dialog;
    }
    OilAddCanvas* OpenFuel() {
        OilAddCanvas* dialog = OilAddCanvas::Open();
        tw.Step();
        return dialog;
    }
    // A tap on the dialog's video button with a video ready, then the network's reports.
    void WatchThrough(RewardWatchAdButton* button, int reports = 1) {
        // The button refreshes its readiness when a frame runs, so the flag needs a Step before
        // the tap.
        adReady = true;
        tw.Step();
        button->OnClickWatchVideo();
        // ASSERT only leaves this helper, not the calling test, and it needs a void return type.
        // It makes sure the reports below go to this button and not to another target.
        ASSERT_EQ(VideoTarget(), button);
        // The reports arrive back to back without a frame between them, so a repeat reaches the
        // button before the closing dialog is gone.
        for (int i = 0; i < reports; ++i) VideoCompletes();
        tw.Step();
    }
};

TEST_F(RefillDialogs, StaminaByVideoFillsClosesAndRetriesOnceEvenIfTheReportRepeats) {
    User()->gamePP = 8;
    int retries = 0;
    // Held in a Ref so that the last check can see the dialog has been destroyed.
    engine::Ref<PPAdderCanvas> dialog(OpenStamina([&] { ++retries; }));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->cashText->text, "5000");
    EXPECT_EQ(dialog->remainTime->text, PPSystem::Instance()->GetTime());
    WatchThrough(dialog->WatchReward.get(), 2);
    EXPECT_EQ(PPSystem::Instance()->nowPP, 10);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_gamePP"), 10);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(dialog);
}

TEST_F(RefillDialogs, StaminaForCoinsUntilFullThenNothingAndTheDialogStays) {
    User()->gamePP = 3;
    engine::Ref<PPAdderCanvas> dialog(OpenStamina());
    dialog->OnCashBuy();
    // One purchase adds 6 points: 3 + 6 = 9. The next would give 15 and stops at the maximum of
    // 10, still at the full price, so two purchases of 5000 bring 12000 coins down to 2000.
    EXPECT_EQ(PPSystem::Instance()->nowPP, 9);
    dialog->OnCashBuy();
    EXPECT_EQ(PPSystem::Instance()->nowPP, 10);  // capped
    EXPECT_EQ(User()->money.get(), 2000);
    dialog->OnCashBuy();  // full: not charged
    EXPECT_EQ(User()->money.get(), 2000);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), 2000);
    tw.Step();
    EXPECT_TRUE(dialog);
    EXPECT_EQ(dialog->remainTime->text, "Full");
    // Buying up to full does not close this dialog, so it has to be closed explicitly; the fuel
    // dialog does close after a coin purchase.
    dialog->OnClose();
    tw.Step();
    EXPECT_FALSE(dialog);
}

TEST_F(RefillDialogs, NoVideoReadyTheButtonTellsAndNothingIsPaid) {
    User()->gamePP = 2;
    PPAdderCanvas* dialog = OpenStamina();
    RewardWatchAdButton* button = dialog->WatchReward.get();
    EXPECT_FALSE(button->adStateAvailableText->gameObject()->activeSelf());
    EXPECT_TRUE(button->adStateNoAvailableText->gameObject()->activeSelf());
    button->OnClickWatchVideo();
    EXPECT_EQ(VideoTarget(), nullptr);
    EXPECT_EQ(Tip(), "No Ad Available!\nPlease check your internet connection");
    // The info window hides its buttons by scaling them to zero, so visibility is read from
    // localScale and not from activeSelf.
    EXPECT_EQ(InfoWindowsCtrl::sington->yes->transform()->localScale().x, 0.0f);  // a tip: OK only
    EXPECT_EQ(InfoWindowsCtrl::sington->ok->transform()->localScale().x, 1.0f);
    VideoCompletes();  // a stray report pays nothing
    EXPECT_EQ(PPSystem::Instance()->nowPP, 2);
    adReady = true;
    // The dialog is not reopened: the open button picks up the changed readiness on its next
    // frame.
    tw.Step();
    EXPECT_TRUE(button->adStateAvailableText->gameObject()->activeSelf());
    EXPECT_FALSE(button->adStateNoAvailableText->gameObject()->activeSelf());
}

TEST_F(RefillDialogs, NoStaminaOpensTheDialogInsteadOfStartingALevel) {
    User()->gamePP = 0;
    int started = 0;
    // Counts a start on either path: at once when UsePPOrOffer returns true, or later through the
    // callback when stamina was missing and the refill dialog was opened. A path that did both
    // would count twice.
    auto play = [&] {
        if (PPAdderCanvas::UsePPOrOffer(1, [&] { ++started; })) ++started;
    };
    play();
    tw.Step();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(PPSystem::Instance()->nowPP, 0);
    ASSERT_EQ(Count<PPAdderCanvas>(), 1);
    WatchThrough(engine::World::Current().FindObjectOfType<PPAdderCanvas>()->WatchReward.get());
    EXPECT_EQ(started, 1);  // the retry after the refill
    play();
    EXPECT_EQ(started, 2);
    // Nine of ten are left after two starts: the second play() took one point, while the retry
    // after the refill ran its callback without a further spend.
    EXPECT_EQ(PPSystem::Instance()->nowPP, 9);
}

TEST_F(RefillDialogs, FuelForCoinsNeedsTheFullPrice) {
    User()->gameOil = 0.0f;
    // 1000 coins short of the price: the tap gives no fuel and leaves the dialog open. With
    // exactly 5000 the purchase goes through, adds 60 fuel and leaves 0 coins.
    User()->money = 4000;
    engine::Ref<OilAddCanvas> dialog(OpenFuel());
    dialog->OnCashBuy();
    EXPECT_FLOAT_EQ(User()->gameOil, 0.0f);
    EXPECT_TRUE(dialog);
    User()->money = 5000;
    dialog->OnCashBuy();
    EXPECT_EQ(User()->money.get(), 0);
    EXPECT_FLOAT_EQ(User()->gameOil, 60.0f);
    tw.Step();
    EXPECT_FALSE(dialog);
}

TEST_F(RefillDialogs, FuelByVideoPaysItsAwardOnceAlsoWhileDriving) {
    User()->gameOil = 0.0f;
    // The scene must be entered before the dialog opens, as its garage button and its out-of-game
    // part depend on it.
    Enter("ingame");
    engine::Ref<OilAddCanvas> dialog(OpenFuel());
    EXPECT_EQ(dialog->watchAdAwardPesentText->text, "50%");
    EXPECT_TRUE(dialog->garageButton->activeSelf());
    EXPECT_FALSE(dialog->notInGameObj->activeSelf());
    // Three reports for one show. The award is 50, so paying a repeat would lift the tank above
    // the expected 50.
    WatchThrough(dialog->WatchReward.get(), 3);
    EXPECT_FLOAT_EQ(User()->gameOil, 50.0f);
    EXPECT_FALSE(dialog);
}

TEST_F(RefillDialogs, FuelDialogOutsideTheDrivingScene) {
    Enter("Garage");
    OilAddCanvas* dialog = OpenFuel();
    EXPECT_FALSE(dialog->garageButton->activeSelf());
    EXPECT_TRUE(dialog->notInGameObj->activeSelf());
    EXPECT_FALSE(dialog->watchADsMask->activeSelf());
    // 90 x 18 s = 1620 s, which is 27:00; the 18 s of the unit in progress make it 27:18.
    EXPECT_EQ(dialog->remainTime->text, "27:18");  // 90 units of 18 s, and the current one
    EXPECT_EQ(dialog->remainTime_OneLife->text, "27:18");
    User()->gameOil = 100.0f;
    // Called directly to switch the mask and the out-of-game part at once; the time labels follow
    // only after the frames stepped below.
    dialog->CheckBuyState();
    EXPECT_FALSE(dialog->notInGameObj->activeSelf());
    EXPECT_TRUE(dialog->watchADsMask->activeSelf());
    tw.Step(2);
    EXPECT_EQ(dialog->remainTime->text, "Full");
    EXPECT_EQ(dialog->remainTime_OneLife->text, "00:00");
}

// Free ride with the throttle held: the tank runs dry, the gauge opens the fuel dialog once; only
// closing it (or fuel above 0) lets the next emptying tell again.
TEST_F(RefillDialogs, TheEmptyTankCycleOnGameTime) {
    engine::Prefs::SetInt("IsFreeMode", 1);
    Enter("ingame");
    // So little fuel that the first drain step empties the tank. The loop below checks on every
    // frame that it stops at 0 and does not go negative.
    User()->gameOil = 0.05f;
    OilAdder* fuel = OilAdder::GetSington();
    engine::GameObject::Create("FuelGauge")->AddComponent<OiShowlPanel>();
    tw.Step();
    fuel->decreaseOil = true;
    double pressed = engine::Time::time;
    // -1 means not opened yet. If the dialog fails to appear within 120 frames of 0.01 s, the
    // value stays negative and the lower time bound fails.
    double opened = -1;
    for (int frame = 0; frame < 120 && opened < 0; ++frame) {
        tw.Step(1, 0.01);
        EXPECT_GE(User()->gameOil, 0.0f);
        if (Count<OilAddCanvas>() > 0) opened = engine::Time::time;
    }
    // Dry at the first drain step (within 0.1 s), found dry at the next, told 0.1 s later, and the
    // dialog 0.1 s after that.
    EXPECT_GT(opened - pressed, 0.29);
    // Three full waits of 0.1 s plus up to 0.1 s before the first drain step give 0.3 to 0.4 s;
    // the bounds add a frame or two of tolerance on either side.
    EXPECT_LT(opened - pressed, 0.42);
    // The flag has been cleared by the time the dialog is up, so the test sets it again to act as
    // a throttle that is still held.
    EXPECT_FALSE(fuel->decreaseOil);
    fuel->decreaseOil = true;  // still held
    // Two seconds would be enough for several more cycles, so a single dialog shows that an empty
    // tank is told once until it is closed.
    tw.StepSeconds(2.0);
    EXPECT_EQ(Count<OilAddCanvas>(), 1);
    double closed = engine::Time::time;
    engine::World::Current().FindObjectOfType<OilAddCanvas>()->OnClose();
    fuel->decreaseOil = true;
    opened = -1;
    for (int frame = 0; frame < 100 && opened < 0; ++frame) {
        tw.Step(1, 0.01);
        if (Count<OilAddCanvas>() > 0) opened = engine::Time::time;
    }
    EXPECT_GT(opened, closed);
    // The tank is already dry, so the drain step drops out and at most three waits of 0.1 s
    // remain, plus one frame.
    EXPECT_LT(opened - closed, 0.31);
}

}  // namespace
}  // namespace economytest
