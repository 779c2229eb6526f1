// The mode panel in the shipped garage: selection, locks, unlocks and play.
#include <gtest/gtest.h>

#include "core/sceneflow/Loading.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/timers/PPSystem.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "levels/modes/ModeInfo.h"
#include "levels/modes/ModeSelect.h"
#include "levels/modes/ModeSelectBaseButton.h"
#include "levels/modes/ModeSelect_Level.h"
#include "core/Main.h"
#include "core/records/UserData.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/panels/WidgetManager.h"

namespace {

// Presses Play in the loaded Garage scene to open the mode panel, then drives its buttons directly
// and reads the results from stored settings, texts and Loading::loadName. Choosing a mode stores
// its index; playing it either names a scene to load or leaves loadName empty when the mode is
// locked or stamina has run out. Free ride is unlocked by UnlockSuccess or by a coin purchase in
// its UnlockTypePanel, and both end in the same stored flag. A setting meant to steer the opening
// has to be stored before OpenPanel.
class ModeSelectTest : public ::testing::Test {
protected:
    ModeSelectTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        // Both statics outlive a single test, so they are put back here; a scene name left by an
        // earlier test would otherwise upset the loadName checks.
        ModeSelect::isFirstShowUp = true;
        Loading::loadName.clear();
    }
    ModeSelect* OpenPanel() {
        engine::SceneManager::LoadScene("Garage");
        // Two frames pass after the load and again after the press, so that new objects have
        // started before they are searched for.
        tw.Step(2);
        engine::GameObject::Find("Canvas/Play")->GetComponent<engine::Button>()->Press();
        tw.Step(2);
        auto* stack = Norvik::Widget::WidgetManager::Instance();
        EXPECT_TRUE(stack && stack->CheckTopWidget(Norvik::Widget::WidgetName::ModesSelectPanel));
        return engine::FindObjectOfType<ModeSelect>();
    }
    // Gives null when no listed button carries the name; empty entries in the list are skipped.
    static ModeSelectBaseButton* Button(ModeSelect* panel, const char* mode) {
        for (const auto& b : panel->modeList)
            if (b && b->modeName == mode) return b.get();
        return nullptr;
    }
    static std::string State(ModeSelectBaseButton* b) { return b->unlockStateDescribleText->text; }

    engine::TestWorld tw;
};

TEST_F(ModeSelectTest, TheGarageOpensTheModePanelWithTheLastModeChosen) {
    ModeSelect* panel = OpenPanel();
    for (const auto& e : tw.log().Entries())
        if (e.message.find("too early") == std::string::npos &&  // analytics held back at start-up
            e.level == engine::LogLevel::Error)
            ADD_FAILURE() << e.message;
    ASSERT_NE(panel, nullptr);
    ModeSelectBaseButton* career = Button(panel, "Career");
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(panel->currentModeButton.get(), career);  // stored index 0
    EXPECT_TRUE(career->selectFlags[0]->activeSelf());
    EXPECT_EQ(State(career), "Career Unlocked");

    // A null button is reported as an error in the log. This has to come after the loop above,
    // which fails on errors of that level.
    panel->OnModeSelect(nullptr);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Null evt Error"));
}

TEST_F(ModeSelectTest, ALockedFreeRideShowsItsOfferAndCannotBePlayed) {
    ModeSelect* panel = OpenPanel();
    ModeSelectBaseButton* free = Button(panel, "Free Ride");
    ASSERT_NE(free, nullptr);
    panel->OnModeSelect(free);
    // The choice is stored even though the mode is locked: career is index 0 and free ride index
    // 1. The lock only takes effect on play.
    EXPECT_EQ(engine::Prefs::GetInt(ModeSelect::LastChooseModeIndexPrefKey, -1), 1);
    EXPECT_EQ(State(free), "Unlock Free Ride Now?");
    EXPECT_TRUE(free->lockStateItems[0]->activeSelf());
    panel->OnPlayCurrentSeelctMode();
    EXPECT_TRUE(Loading::loadName.empty());
    EXPECT_FALSE(ModeInfo::GetSington()->IsFreeMode());

    // Called directly, with no payment: it stores the flag, changes the text and hides the lock
    // item, after which the same play call goes through.
    free->UnlockSuccess();
    EXPECT_EQ(engine::Prefs::GetInt("FreeModeIsUnLock", 0), 1);
    EXPECT_EQ(State(free), "Free Ride Unlocked");
    EXPECT_FALSE(free->lockStateItems[0]->activeSelf());
    panel->OnPlayCurrentSeelctMode();
    EXPECT_EQ(Loading::loadName, "ingame");
    EXPECT_TRUE(ModeInfo::GetSington()->IsFreeMode());
    EXPECT_TRUE(ModeInfo::GetSington()->HaveEnteredFreeMode());
}

TEST_F(ModeSelectTest, FreeRideIsBoughtThroughItsUnlockPanelOnceAndTooFewCoinsChangeNothing) {
    ModeSelect* panel = OpenPanel();
    ModeSelectBaseButton* free = Button(panel, "Free Ride");
    ASSERT_NE(free, nullptr);
    panel->OnModeSelect(free);
    UnlockTypePanel* unlock = free->unLockType.get();
    ASSERT_NE(unlock, nullptr);
    // The balances below are set relative to this price, so they come to 4999 for the failed
    // attempt and 5007 for the successful one.
    const int price = free->unLockItemPrice.money;
    ASSERT_GT(price, 0);
    EXPECT_TRUE(unlock->coinUnlockRoot->activeInHierarchy());
    EXPECT_TRUE(unlock->watchUnlockRoot->activeInHierarchy());
    EXPECT_EQ(price, 5000);
    EXPECT_EQ(unlock->coinPriceText->text, "5,000");
    auto user = Main::Sington()->GetUserData();

    // One coin short: the attempt may only bring up the message, with the balance and the stored
    // flag left as they were.
    user->money = price - 1;
    unlock->UnLockByCashBuy();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text, UnlockTypePanel::kNotEnoughCoins);
    EXPECT_EQ(user->money.get(), price - 1);
    EXPECT_EQ(engine::Prefs::GetInt("FreeModeIsUnLock", 0), 0);

    user->money = price + 7;
    unlock->UnLockByCashBuy();
    unlock->UnLockByCashBuy();  // owned now: no second charge
    EXPECT_EQ(user->money.get(), 7);
    // The purchase also writes the new balance, 5007 - 5000 = 7, to the stored settings and does
    // not just keep it in memory.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", -1), 7);
    EXPECT_EQ(engine::Prefs::GetInt("FreeModeIsUnLock", 0), 1);
    EXPECT_EQ(State(free), "Free Ride Unlocked");
    EXPECT_FALSE(free->lockStateItems[0]->activeSelf());  // the panel with the lock look
}

TEST_F(ModeSelectTest, AModeThatCannotBeUnlockedIsNeverSold) {
    ModeSelect* panel = OpenPanel();
    auto* level = engine::GameObject::Create("Levels")->AddComponent<ModeSelect_Level>();
    level->modeName = "Levels";
    // The new mode borrows free ride's unlock panel, which is why FreshModeInfo has to run for
    // this mode before the purchase is tried.
    level->unLockType = Button(panel, "Free Ride")->unLockType;
    level->unLockItemPrice = {100, UnlockTypeKeys::Coin};
    tw.Step();
    level->FreshModeInfo();
    auto user = Main::Sington()->GetUserData();
    const int before = user->money.get();
    // Exactly the price of 100 is added, so a lack of coins cannot be what stops the purchase.
    user->money = before + 100;
    level->unLockType->UnLockByCashBuy();
    EXPECT_EQ(user->money.get(), before + 100);
    EXPECT_FALSE(level->unLockType->coinUnlockRoot->activeSelf());
}

TEST_F(ModeSelectTest, TheCareerGoesToTheMapsOrFirstStraightToTheLevelOrAsksForStamina) {
    ModeSelect* panel = OpenPanel();
    // Enough stamina is given here for it not to stop the two plays that follow.
    PPSystem::Instance()->nowPP = 2;
    panel->OnPlayCurrentSeelctMode();
    EXPECT_EQ(Loading::loadName, "ingame");  // the very first career play
    EXPECT_EQ(engine::Prefs::GetInt("isFirstEnterGame", 0), 1);
    // The play above stored isFirstEnterGame as 1, so the same call now leads to the choice of
    // maps.
    panel->OnPlayCurrentSeelctMode();
    EXPECT_EQ(Loading::loadName, "SceneSelect");

    // Without this, SceneSelect from the play above would remain and hide the fact that nothing
    // was loaded.
    Loading::loadName.clear();
    PPSystem::Instance()->nowPP = 0;
    panel->OnPlayCurrentSeelctMode();
    EXPECT_TRUE(Loading::loadName.empty());
    // The stamina dialog is looked for one frame after the refused play.
    tw.Step();
    EXPECT_NE(engine::FindObjectOfType<PPAdderCanvas>(), nullptr);
}

TEST_F(ModeSelectTest, AStoredModeOutsideTheListKeepsTheDefault) {
    // Stored before the panel opens, because the panel takes its first choice from this index. As
    // 7 is no place in the list, the last entry ends up chosen.
    engine::Prefs::SetInt(ModeSelect::LastChooseModeIndexPrefKey, 7);
    ModeSelect* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentModeButton.get(), panel->modeList.back().get());
}

}  // namespace
