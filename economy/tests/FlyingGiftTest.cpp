// The flying gift in the shipped garage: its 120 s of game time, the path follower's end
// behaviours, the weighted draw, and one watched gift paying its reward once.
#include "economy/tests/GarageFixture.h"

#include "core/TimeManager.h"
#include "economy/daily/DailyBonusControl.h"
#include "economy/gift/DialogPanel_FlyReward.h"
#include "economy/gift/FlyFollowSpline.h"
#include "economy/gift/FlyRewardControl.h"
#include "economy/gift/FlyRewards.h"
#include "economy/gift/WatchAdWitchTwoStates_FlyReward.h"
#include "economy/timers/PPSystem.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"

namespace garagetest {
namespace {

class FlyingGiftTest : public GarageTest {
public:
    FlyRewardControl* Gift() {
        DailyBonusControl::TodayIsFirstEnterGame();  // today's daily panel, which pauses the game, was seen
        Enter();
        auto* gift = engine::FindObjectOfType<FlyRewardControl>();
        EXPECT_NE(gift, nullptr);
        return gift;
    }
    DialogPanel_FlyReward* Dialog(FlyRewardControl* gift) { return gift->dialogPanel_FlyReward.get(); }
    std::string DialogText(FlyRewardControl* gift) {
        DialogPanel_FlyReward* d = Dialog(gift);
        return d && d->isOpen() && d->info ? d->info->text : "";
    }
};

TEST_F(FlyingGiftTest, AGiftFliesEvery120SecondsOfUnpausedGameTime) {
    FlyRewardControl* gift = Gift();
    tw.StepSeconds(119, 0.05);
    EXPECT_FALSE(gift->isShowing);
    EXPECT_FALSE(gift->flyingGift->activeSelf());
    // Paused time does not count.
    engine::GameObject* pause = engine::GameObject::Create("Pause");
    TimeManager::FreezeTime(pause);
    tw.StepSeconds(30, 0.05);
    EXPECT_FALSE(gift->isShowing);
    TimeManager::UnFreezeTime(pause);
    tw.StepSeconds(1.5, 0.05);
    ASSERT_TRUE(gift->isShowing);
    EXPECT_TRUE(gift->flyingGift->activeSelf());

    // It flies its path to the end (about 8 s), which ends the show; the next one is 120 s later.
    tw.StepSeconds(15, 0.05);
    EXPECT_FALSE(gift->isShowing) << "the path's end closes the show";
    tw.StepSeconds(110, 0.05);
    EXPECT_FALSE(gift->isShowing);
    tw.StepSeconds(5, 0.05);
    EXPECT_TRUE(gift->isShowing);
}

TEST_F(FlyingGiftTest, TheFollowerStopsWrapsOrTurnsAtTheEnds) {
    // A straight path of 100 along x, and a follower at 40 a second from its middle. Only a
    // clamped path has an end to arrive at; a looping or turning one goes on.
    engine::GameObject* line = engine::GameObject::Create("Line");
    auto* spline = line->AddComponent<kits::Spline>();
    spline->interpolation = kits::SplineInterpolation::Linear;
    for (float x : {0.0f, 100.0f}) spline->AddControlPoint({x, 0, 0});
    struct Case {
        kits::SplineClamping clamping;
        float after;    // seconds
        float x;        // where it is then
        int dir;
        bool over;
    } cases[] = {
        {kits::SplineClamping::Clamp, 2.0f, 100, 1, true},
        {kits::SplineClamping::Loop, 1.5f, 10, 1, false},       // 50 + 60 wraps to 10, and on
        {kits::SplineClamping::PingPong, 1.5f, 90, -1, false},  // 50 + 60 bounces back to 90, and on
    };
    for (const Case& c : cases) {
        engine::GameObject* g = engine::GameObject::Create("Follower");
        g->SetActive(false);
        auto* f = g->AddComponent<FlyFollowSpline>();
        f->Spline = spline;
        f->Clamping = c.clamping;
        f->InitialF = 0.5f;
        f->Speed = -40;  // a speed is a size: its sign is dropped
        int overs = 0;
        f->overEvents.AddListener([&] { ++overs; });
        g->SetActive(true);
        tw.StepSeconds(c.after, 0.01);
        EXPECT_NEAR(g->transform()->position().x, c.x, 1.0) << int(c.clamping);
        EXPECT_EQ(f->Dir(), c.dir) << int(c.clamping);
        EXPECT_EQ(overs, c.over ? 1 : 0) << int(c.clamping);
        tw.StepSeconds(0.5, 0.01);
        if (c.over) EXPECT_EQ(overs, 1) << "raised once";
        engine::DestroyImmediate(g);
    }
}

TEST_F(FlyingGiftTest, TheDrawGivesEachRewardItsShareOfTheWeights) {
    auto* rewards = engine::GameObject::Create("Rewards")->AddComponent<FlyRewards>();
    struct Case {
        std::vector<float> weights;
        std::vector<float> draws;     // fractions to look up
        std::vector<int> expected;
    } cases[] = {
        {{1, 1, 2}, {0.0f, 0.2499f, 0.25f, 0.49f, 0.5f, 0.9999f, 1.0f}, {0, 0, 1, 1, 2, 2, -1}},
        {{0, 3}, {0.0f, 0.5f}, {1, 1}},
        {{-1, 1}, {0.0f, 0.99f}, {1, 1}},
        {{0, 0}, {0.0f, 0.5f}, {-1, -1}},
        {{}, {0.3f}, {-1}},
    };
    for (const Case& c : cases) {
        std::vector<FlyRewards::ActionConfigure> entries(c.weights.size());
        for (size_t i = 0; i < c.weights.size(); ++i) entries[i].weight = c.weights[i];
        rewards->SetActionList(std::move(entries));
        for (size_t i = 0; i < c.draws.size(); ++i)
            EXPECT_EQ(rewards->ActionIndexAt(c.draws[i]), c.expected[i]) << c.draws[i];
    }
    // Seeded draws land in proportion and never past the list.
    engine::Random::InitState(7);
    std::vector<int> counts(3);
    std::vector<FlyRewards::ActionConfigure> entries(3);
    entries[0].weight = 1;
    entries[1].weight = 1;
    entries[2].weight = 2;
    for (size_t i = 0; i < 3; ++i) entries[i].action.AddListener([&counts, i] { ++counts[i]; });
    rewards->SetActionList(std::move(entries));
    for (int i = 0; i < 4000; ++i) rewards->InvokeRandomAction();
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 4000);
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[2], 2000, 150);

    // Nothing to draw from: nothing given, and said so.
    rewards->SetActionList({});
    rewards->InvokeRandomAction();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Null Action"));
}

TEST_F(FlyingGiftTest, AWatchedGiftFillsTheStaminaOnceAfterItsLabel) {
    FlyRewardControl* gift = Gift();
    PPSystem::Instance()->nowPP = 2;
    gift->StartShow();
    tw.Step();
    gift->OnClickGift();
    tw.StepSeconds(0.2);
    EXPECT_EQ(DialogText(gift), "Get a gift by watching a short video!");
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f) << "the gift stands still while asked";

    // No video: the no-ad tip.
    auto* yes = Dialog(gift)->yes->GetComponent<WatchAdWitchTwoStates_FlyReward>();
    yes->OnClickWatchVideo();
    tw.StepSeconds(0.2);
    EXPECT_EQ(DialogText(gift), "No Ad Available!\nPlease check your internet connection");
    Dialog(gift)->OnOK();
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);

    // A watched video: the reward is announced, and credited once after the label's flight.
    gift->OnClickGift();
    tw.StepSeconds(0.2);
    adReady = true;
    yes->OnClickWatchVideo();
    SDKManager::Instance()->WatchRewardAdComplete();
    SDKManager::Instance()->WatchRewardAdComplete();
    EXPECT_FALSE(gift->isShowing);
    tw.StepSeconds(0.2);
    EXPECT_EQ(DialogText(gift), "You got full Energy.");
    EXPECT_EQ(PPSystem::Instance()->nowPP, 2) << "not before the player confirms";
    Dialog(gift)->OnOK();
    Dialog(gift)->OnOK();
    tw.StepSeconds(2.5);
    EXPECT_EQ(PPSystem::Instance()->nowPP, 10);
    PPSystem::Instance()->nowPP = 4;
    tw.StepSeconds(3);
    EXPECT_EQ(PPSystem::Instance()->nowPP, 4) << "paid once";
}

TEST_F(FlyingGiftTest, ClosingTheDialogKeepsAPauseHeldByAnythingElse) {
    FlyRewardControl* gift = Gift();
    engine::GameObject* pause = engine::GameObject::Create("Pause");
    gift->OnClickGift();
    tw.StepSeconds(0.2);
    TimeManager::FreezeTime(pause);
    Dialog(gift)->OnNo();
    tw.Step();
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    TimeManager::UnFreezeTime(pause);
    tw.Step();
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
}

}  // namespace
}  // namespace garagetest
