// What the driving scene does with the economy: the fail panel's skip offer as shipped, and a
// retry without stamina through the stamina dialog.
#include <gtest/gtest.h>

#include "core/sceneflow/Loading.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/timers/PPSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/widgets/Button.h"
#include "levels/tests/LevelRuleFixture.h"
#include "services/SDKManager.h"

namespace ruletest {
namespace {

// Replaces the check for a ready video with a flag, so each test decides when a video can be
// watched.
class LevelEconomy : public LevelRuleTest {
protected:
    void SetUp() override {
        LevelRuleTest::SetUp();
        RewardVideo::UseReadiness([this] { return adReady; });
    }
    void TearDown() override {
        // The check set in SetUp captures this fixture, so it has to be removed before the fixture
        // is gone.
        RewardVideo::UseReadiness(nullptr);
        LevelRuleTest::TearDown();
    }
    // Lets the clock run out and steps until the fail panel is up, for 3 s at most. A failed
    // assertion here ends only this helper, not the test that called it.
    void FailByTimeOut() {
        rule->time = 0.2f;
        StepUntil([&] { return ui->fail->activeSelf(); }, 3.0);
        ASSERT_TRUE(ui->fail->activeSelf());
        Wait(0.1);  // the panel's components start
    }
    bool adReady = false;
};

TEST_F(LevelEconomy, TheFailPanelsSkipOfferUnlocksAndPlaysTheNextLevel) {
    StartLevel();
    FailByTimeOut();
    engine::GameObject* offer = engine::GameObject::Find("HUD/FailLayer/Fail/SkipLevel");
    ASSERT_NE(offer, nullptr);  // level 3 is locked: the offer shows
    auto* button = offer->GetComponent<RewardWatchAdButton>();
    ASSERT_NE(button, nullptr);

    offer->GetComponent<engine::Button>()->onClick.Invoke();  // no video ready: only the tip
    EXPECT_FALSE(Level(3)->isunlcok);
    adReady = true;
    Wait(0.1);
    offer->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(SDKManager::Instance()->rewardResultMessTarget.get(), button);
    // Pressing the button only registers it as the receiver of the reward; the unlock waits for
    // the video to be completed.
    EXPECT_FALSE(Level(3)->isunlcok);
    SDKManager::Instance()->WatchRewardAdComplete();
    // Completion is reported twice on purpose: the reward must count once, so level 3 opens, level
    // 4 stays locked and the current level is 3.
    SDKManager::Instance()->WatchRewardAdComplete();
    EXPECT_TRUE(Level(3)->isunlcok);
    EXPECT_FALSE(Level(4)->isunlcok);
    EXPECT_EQ(User()->nowlevel.get(), 3);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel"), 3);
    EXPECT_EQ(Loading::loadName, "ingame");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(LevelEconomy, ARetryWithoutStaminaOpensTheStaminaDialogAndItsVideoRetries) {
    User()->maxPP = 10;
    User()->gamePP = 0;
    StartLevel();
    // Cleared so that the later checks see only a load started by the retry.
    Loading::loadName.clear();
    rule->OnReset();
    Wait(0.05);
    auto* dialog = engine::FindObjectOfType<PPAdderCanvas>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Loading::loadName, "");
    adReady = true;
    Wait(0.05);
    dialog->WatchReward->OnClickWatchVideo();
    SDKManager::Instance()->WatchRewardAdComplete();
    SDKManager::Instance()->WatchRewardAdComplete();
    // Two completions still give 10, the maximum, and one of them is enough to start the retry and
    // close the dialog.
    EXPECT_EQ(PPSystem::Instance()->nowPP, 10);
    EXPECT_EQ(Loading::loadName, "ingame");
    Wait(0.05);
    EXPECT_EQ(engine::FindObjectOfType<PPAdderCanvas>(), nullptr);
}

TEST_F(LevelEconomy, NoSkipOfferWhenTheNextLevelIsOpen) {
    // Level 2 is being played, so level 3 is the next one. It is opened before the start, and the
    // fail panel then has nothing to offer.
    Level(3)->isunlcok = true;
    StartLevel();
    FailByTimeOut();
    EXPECT_EQ(engine::GameObject::Find("HUD/FailLayer/Fail/SkipLevel"), nullptr);
}

}  // namespace
}  // namespace ruletest
