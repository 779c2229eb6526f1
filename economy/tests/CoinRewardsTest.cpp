// Coin rewards on a reward panel and the coin counters: coins are stored the moment a reward is
// granted, the panel's numbers only roll to show it, and leaving the scene mid-roll loses nothing.
#include "core/TimeManager.h"
#include "economy/rewards/Coins.h"
#include "economy/rewards/RewardResponses.h"
#include "economy/rewards/RewardResponses_Old.h"
#include "economy/rewards/WatchAdGetRewardInGame.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "economy/rewards/moneyShow.h"
#include "economy/tests/EconomyFixture.h"
#include "engine/ui/widgets/Button.h"
#include "ui/rewards/GetRewardAnim.h"

namespace economytest {
namespace {

// Builds reward panels by hand, grants coins on them and checks two things apart: the player's
// coins, read right after the grant and again after a simulated restart, and the panel's texts,
// read once enough time has been stepped. The player starts with 12000 coins from the fixture,
// while a panel's total is just the text it was given, so the two need not match. A grant pays
// within the call itself; the label and the rolls move only as `tw` is stepped. The last test has
// no panel and watches two coin counters follow the same stored money.
engine::Text* MakeText(const char* name, const char* shown) {
    auto* text = engine::GameObject::Create(name)->AddComponent<engine::Text>();
    text->text = shown;
    return text;
}

class CoinRewardsTest : public EconomyTest {
public:
    // A reward panel showing `reward`, a total and a multiplier, with a flying label and the
    // rewarded-ad button that pays on the same object.
    template <class Kind = RewardResponses>
    Kind* Panel(const char* reward, const char* total = "1000", const char* multi = "x1") {
        engine::GameObject* host = engine::GameObject::Create("RewardPanel");
        auto* panel = host->AddComponent<Kind>();
        engine::GameObject* label = engine::GameObject::Create("CashAnim");
        engine::Text* labelTemplate = MakeText("Label", "");
        labelTemplate->gameObject()->SetActive(false);
        label->AddComponent<GetRewardAnim>()->targetText = labelTemplate->transform();
        panel->cashAnim = label;
        panel->cashAnimText = labelTemplate;
        panel->TargetText = MakeText("Reward", reward);
        panel->TargetTotalText = MakeText("Total", total);
        panel->TargetMultiText = MakeText("Multi", multi);
        button = host->AddComponent<WatchAdButtonWithTwoStates>();
        button->availableObject = engine::GameObject::Create("WatchAdAvailable");
        // One frame lets the new components start before a test grants anything on the panel.
        tw.Step(1);
        return panel;
    }
    // Drops the live player record and reads the money anew from the store, so a payment made only
    // in memory would show up here as missing. Records fetched before this call are stale
    // afterwards.
    int StoredMoney() {
        Restart();
        return User()->money;
    }
    WatchAdButtonWithTwoStates* button = nullptr;
};

TEST_F(CoinRewardsTest, ADoubledRewardIsStoredAtOnceAndThePanelRollsAfterTheLabel) {
    RewardResponses* panel = Panel("250");
    panel->CoinRewardWithAnim(1.0f);
    EXPECT_EQ(User()->money.get(), 12250);
    EXPECT_EQ(panel->cashAnimText->text, "+250");
    EXPECT_EQ(panel->TargetText->text, "250");  // the label is still flying

    // At 2.1 seconds the roll must have begun but not ended, hence the strict bounds on both
    // sides; another 2.1 seconds must finish it.
    tw.StepSeconds(2.1);
    EXPECT_GT(std::stoi(panel->TargetText->text), 250);
    EXPECT_LT(std::stoi(panel->TargetText->text), 500);
    tw.StepSeconds(2.1);
    EXPECT_EQ(panel->TargetText->text, "500");
    EXPECT_EQ(panel->TargetTotalText->text, "1250");
    EXPECT_EQ(panel->TargetMultiText->text, "x2");
    EXPECT_FALSE(button->availableObject->activeSelf());
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(User()->money.get(), 12250);  // the rolls paid nothing more
    EXPECT_EQ(StoredMoney(), 12250);
}

TEST_F(CoinRewardsTest, WhatEachRewardPaysAndShows) {
    // `paid` is the reward times the share with the fraction dropped: 125 at 0.5 gives 62.5, so 62
    // coins, and the panel ends at 125 + 62 = 187 and 1000 + 62 = 1062. The multiplier shown is
    // one plus the share, x1.5.
    struct Case {
        const char* reward;
        const char* total;
        std::function<void(RewardResponses*)> grant;
        int paid;
        const char* rewardShown;
        const char* totalShown;  // null: the stored coins
        const char* multiShown;
    } cases[] = {
        {"125", "1000", [](RewardResponses* p) { p->CoinRewardWithAnim(0.5f); }, 62, "187", "1062", "x1.5"},
        {"40", "1000", [](RewardResponses* p) { p->CoinCountRewardWithAnim(30); }, 30, "70", "1030", "x1"},
        // An unreadable reward number pays nothing rather than a guess.
        {"lots", "1000", [](RewardResponses* p) { p->CoinRewardWithAnim(1.0f); }, 0, "lots", "1000", "x1"},
        // An unreadable total rolls up to the stored coins.
        {"100", "?", [](RewardResponses* p) { p->CoinRewardWithAnim(1.0f); }, 100, "200", nullptr, "x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward + std::string(" / ") + c.total);
        Restart();
        // Restart keeps the store, so coins add up from case to case: 12000, 12062, 12092, 12092.
        // The last case therefore expects its total to read 12092 + 100 = 12192.
        const int before = User()->money;
        RewardResponses* panel = Panel(c.reward, c.total);
        c.grant(panel);
        EXPECT_EQ(User()->money - before, c.paid);
        tw.StepSeconds(4.5);
        EXPECT_EQ(panel->TargetText->text, c.rewardShown);
        EXPECT_EQ(panel->TargetTotalText->text, c.totalShown ? c.totalShown : std::to_string(before + c.paid));
        EXPECT_EQ(panel->TargetMultiText->text, c.multiShown);
        EXPECT_EQ(StoredMoney(), before + c.paid);
        engine::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(CoinRewardsTest, TheOlderPanelPaysTheWholeRewardAndRollsByTheShare) {
    // Without a ready video the watch button would not be showing, and its disappearance after the
    // grant would prove nothing.
    adReady = true;
    for (bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "in game" : "menu");
        Restart();
        const int before = User()->money;
        auto* panel = Panel<RewardResponses_Old>("250");
        WatchAdGetReward* ad = inGame ? panel->gameObject()->AddComponent<WatchAdGetRewardInGame>()
                                      : panel->gameObject()->AddComponent<WatchAdGetReward>();
        ad->keyWord = "olderPanel";
        ad->watchAdButton = engine::GameObject::Create("Watch")->AddComponent<engine::Button>();
        tw.Step(2);
        ASSERT_TRUE(ad->watchAdButton->gameObject()->activeSelf());
        if (inGame)
            panel->CoinRewardWithAnimInGame(0.5f);
        else
            panel->CoinRewardWithAnim(0.5f);
        // The 0.5 share does not touch the payment here, unlike on the newer panel. It only sets
        // how far the texts roll: 250 + 125 = 375 and 1000 + 125 = 1125.
        EXPECT_EQ(User()->money - before, 250);  // the whole reward, at once
        EXPECT_EQ(panel->cashAnimText->text, "+250");
        tw.StepSeconds(4.5);
        EXPECT_EQ(panel->TargetText->text, "375");
        EXPECT_EQ(panel->TargetTotalText->text, "1125");
        EXPECT_EQ(panel->TargetMultiText->text, "x2");
        EXPECT_FALSE(ad->watchAdButton->gameObject()->activeSelf());
        EXPECT_EQ(StoredMoney(), before + 250);
        engine::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(CoinRewardsTest, ASceneChangeDuringTheRollLeavesTheStoredCoinsRight) {
    RewardResponses* panel = Panel("250");
    panel->CoinRewardWithAnim(1.0f);
    tw.StepSeconds(2.5);  // mid-roll
    Enter("Garage");
    // Runs past the moment the roll would have ended, so a late second payment would be caught.
    // `panel` belongs to the scene just left and is not used again.
    tw.StepSeconds(3.0);
    EXPECT_EQ(User()->money.get(), 12250);
    EXPECT_EQ(StoredMoney(), 12250);
}

TEST_F(CoinRewardsTest, APlainRewardIsStoredBeforeTheLabelLands) {
    RewardResponses* panel = Panel("0");
    // No frame runs between the grant and the checks, so the 100 coins have to reach the store
    // inside this call.
    panel->CoinReward(100);
    EXPECT_EQ(panel->cashAnimText->text, "+100");
    EXPECT_EQ(StoredMoney(), 12100);
}

TEST_F(CoinRewardsTest, CountersFollowTheCoinsAndTheRollingOneAlsoWhileTheGameIsPaused) {
    auto* plain = engine::GameObject::Create("Coins")->AddComponent<Coins>();
    plain->text = MakeText("CoinsText", "");
    engine::GameObject* host = engine::GameObject::Create("MoneyShow");
    // Kept inactive while the component is added, so that it wakes with its text already assigned.
    host->SetActive(false);
    auto* rolling = host->AddComponent<moneyShow>();
    rolling->text = MakeText("MoneyShowText", "");
    host->SetActive(true);
    tw.StepSeconds(0.1);
    EXPECT_EQ(plain->text->text, "12000");
    EXPECT_EQ(rolling->text->text, "12000");
    User()->money = 12100;
    tw.StepSeconds(0.6);
    EXPECT_EQ(plain->text->text, "12100");

    // With the game's time scale at zero, the rolling counter can reach 12500 only if it does not
    // depend on scaled time.
    TimeManager::SetScale(0.0f);
    User()->money = 12500;
    tw.StepSeconds(3.0);
    EXPECT_EQ(rolling->text->text, "12500");

    // Someone wrote over the rolling number: it restarts from the stored coins.
    rolling->text->text = "oops";
    User()->money = 12600;
    tw.StepSeconds(1.0);
    EXPECT_EQ(rolling->text->text, "12600");
    TimeManager::SetScale(1.0f);
}

}  // namespace
}  // namespace economytest
