#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/testing/TempFolder.h"
#include "levels/tests/LevelRuleFixture.h"

namespace ruletest {
namespace {

// The win panel plays out on real time while the game stands: 2 s of slow motion after the
// mission, then 1.0 s + 0.3 s per star (+0.5 s for the cup) until "winOver", rate-me 1 s later.
struct WinCase {
    const char* name;
    bool star2, star3;
    double winOver;  // seconds after the panel opened
    double cup;      // -1: no cup
};

void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.name;
}

class WinTimings : public LevelRuleTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTimings, TheWinPanelPlaysOutOnRealTimeWhileTheGameStands) {
    const WinCase& c = GetParam();
    StartLevel();
    EarnStars(c.star2, c.star3);
    PostWin();
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    EXPECT_TRUE(rule->ingameMission->star1);

    double panel = StepUntil([&] { return ui->win->activeSelf(); }, 3.0);
    EXPECT_NEAR(panel, 2.0, 2 * kFrame);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(rule->isPause);
    EXPECT_TRUE(Shown("Star1"));
    EXPECT_EQ(Shown("Star2"), c.star2);
    EXPECT_EQ(Shown("Star3"), c.star3);
    EXPECT_FALSE(Shown("winOver"));
    const float gameTime = engine::Time::time;

    double winOver = -1, cup = -1, buttons = -1;
    for (int frame = 1; frame * kFrame <= 5.0; ++frame) {
        tw.Step(1, kFrame);
        const double at = frame * kFrame;
        if (winOver < 0 && Shown("winOver")) winOver = at;
        if (cup < 0 && ui->cupRoot->activeSelf()) cup = at;
        if (buttons < 0 && Shown("winOverButton")) buttons = at;
    }
    EXPECT_NEAR(winOver, c.winOver, 2 * kFrame);
    EXPECT_NEAR(buttons, c.winOver + 1.0, 2 * kFrame);  // no rate-me prompt due: the buttons at once
    if (c.cup < 0)
        EXPECT_LT(cup, 0);
    else
        EXPECT_NEAR(cup, c.cup, 2 * kFrame);
    EXPECT_EQ(seams->celebrations, c.cup < 0 ? 0 : 1);
    EXPECT_EQ(engine::Time::time, gameTime);  // game time never moved
}

INSTANTIATE_TEST_SUITE_P(Stars, WinTimings,
                         ::testing::Values(WinCase{"MainOnly", false, false, 1.3, -1},
                                           WinCase{"FirstAndThird", false, true, 1.6, -1},
                                           WinCase{"AllThree", true, true, 2.4, 1.9}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each earned star rings its count's sound ("level_star1" for the first earned, and so on) a
// second after the panel opens, on real time while the game stands.
TEST_F(LevelRuleTest, TheStarSoundsRingASecondAfterThePanelOpensByCount) {
    UseShippedAudio();
    StartLevel();
    EarnStars(false, true);
    PostWin();
    StepUntil([&] { return ui->win->activeSelf(); }, 3.0);
    engine::AudioPlayLog& heard = tw.world().GetSystem<engine::AudioSystem>().log();
    auto stars = [&] {
        std::vector<std::string> out;
        for (const std::string& clip : heard.Clips(engine::AudioEventKind::Play))
            if (clip.rfind("level_star", 0) == 0) out.push_back(clip);
        return out;
    };
    Wait(0.9);
    EXPECT_TRUE(stars().empty());
    Wait(0.2);
    EXPECT_EQ(stars(), (std::vector<std::string>{"level_star1", "level_star2"}));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

using WinRewards = LevelRuleTest;

// A retry reloads the scene in the same run, so the stored progress carries over.
TEST_F(WinRewards, TheFirstTimeBonusIsPaidOnceAndTheBestStarCountIsKept) {
    StartLevel();
    EarnStars(true, true);
    PostWin();
    Wait(2.1);
    EXPECT_EQ(TextOf(ui->Bonue1), "+120");
    EXPECT_EQ(TextOf(ui->Bonus2), "+60");
    EXPECT_EQ(TextOf(ui->Bonus3), "+30");
    EXPECT_EQ(TextOf(ui->totalBonus), "210");
    EXPECT_EQ(User()->money.get(), 310);
    auto level = Level(2);
    EXPECT_TRUE(level->mission1complete && level->mission2complete && level->mission3complete);
    EXPECT_EQ(level->nowStars.get(), 3);
    EXPECT_TRUE(Level(3)->isunlcok.get());
    EXPECT_TRUE(Selected(ui->yes1.get()) && Selected(ui->yes2.get()) && Selected(ui->yes3.get()));

    TimeManager::SetScale(1.0f);
    StartLevel();
    EarnStars(false, true);  // star 3 pays no repeat bonus on this level
    PostWin();
    Wait(2.1);
    EXPECT_EQ(TextOf(ui->Bonue1), "+20");
    EXPECT_EQ(TextOf(ui->Bonus2), "+0");
    EXPECT_EQ(TextOf(ui->Bonus3), "+0");
    EXPECT_EQ(TextOf(ui->totalBonus), "20");
    EXPECT_EQ(User()->money.get(), 330);
    EXPECT_EQ(Level(2)->nowStars.get(), 3);  // two stars do not lower three
    EXPECT_TRUE(Selected(ui->yes1.get()));
    EXPECT_FALSE(Selected(ui->yes2.get()));  // not earned
    EXPECT_FALSE(Selected(ui->yes3.get()));  // earned, but worth nothing this time
}

// The whole result reaches the disk as one write, so a kill keeps all of it or none of it: the
// first-time flags never without the money they paid.
TEST_F(WinRewards, TheWholeResultIsOneWriteToDisk) {
    engine::testing::TempFolder storeFolder("level-win");
    auto opened = engine::SqlitePrefsStore::Open(storeFolder / "prefs.db");
    ASSERT_NE(opened.store, nullptr) << opened.problem;
    std::vector<std::set<std::string>> writes;
    opened.store->SetWriteObserver([&](const engine::SqlitePrefsStore::WriteReport& report) {
        if (report.phase != engine::SqlitePrefsStore::WriteReport::Phase::Committed) return;
        std::set<std::string> keys;
        for (const auto& [key, value] : report.changes) keys.insert(key);
        writes.push_back(std::move(keys));
    });
    engine::Prefs::Use(std::move(opened.store));

    StartLevel();
    EarnStars(true, true);
    PostWin();
    Wait(1.9);
    writes.clear();
    Wait(0.2);  // the panel opens and settles the result
    auto paid = std::find_if(writes.begin(), writes.end(), [](const auto& keys) { return keys.count("UserData_money"); });
    ASSERT_NE(paid, writes.end()) << "the win stored no money";
    const std::set<std::string> result = {"UserData_money",        "level2_mission1complete", "level2_mission2complete",
                                          "level2_mission3complete", "level2_nowStars",         "level3_isunlcok"};
    EXPECT_TRUE(std::includes(paid->begin(), paid->end(), result.begin(), result.end()));
    for (const auto& keys : writes) {
        if (&keys == &*paid) continue;
        for (const std::string& key : result) EXPECT_EQ(keys.count(key), 0u) << key << " was also written alone";
    }
    engine::Prefs::Use(nullptr);
}

// The win panel reads the star flags when it opens: a task won or lost in the slow motion before
// it counts; once the panel is up the result stands.
TEST_F(WinRewards, StarsChangedInTheSlowMotionCountAndNotAfterThePanelOpens) {
    StartLevel();
    EarnStars(true, false);
    PostWin();
    Wait(1.0);
    rule->FailInGameMission(2);
    rule->CompleteInGameMission(3);
    StepUntil([&] { return ui->win->activeSelf(); }, 2.0);
    rule->CompleteInGameMission(2);  // too late: the panel has read the stars
    Wait(0.1);
    EXPECT_FALSE(rule->ingameMission->star2);
    EXPECT_TRUE(Shown("Star3"));
    EXPECT_FALSE(Shown("Star2"));
    EXPECT_EQ(TextOf(ui->Bonue1), "+120");
    EXPECT_EQ(TextOf(ui->Bonus2), "+0");
    EXPECT_EQ(TextOf(ui->Bonus3), "+30");
    EXPECT_EQ(Level(2)->nowStars.get(), 2);
    EXPECT_TRUE(tw.log().Contains("task 2 stays as it was"));
}

// Each case ends the level one way and then tries to end it again another way.
struct EndCase {
    const char* name;
    std::function<void(LevelRuleTest&, CarParkGameRule&)> first, second;
    bool won;
    int money;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelEndsOnce : public LevelRuleTest, public ::testing::WithParamInterface<EndCase> {
public:
    using LevelRuleTest::PostWin;
    using LevelRuleTest::Wait;
};

TEST_P(LevelEndsOnce, OnlyTheFirstEndingCounts) {
    const EndCase& c = GetParam();
    StartLevel();
    c.first(*this, *rule);
    Wait(1.2);
    c.second(*this, *rule);
    Wait(4.0);
    EXPECT_EQ(ui->win->activeSelf(), c.won);
    EXPECT_EQ(ui->fail->activeSelf(), !c.won);
    EXPECT_EQ(rule->levelEnd(), c.won ? CarParkGameRule::LevelEnd::Won : CarParkGameRule::LevelEnd::Failed);
    EXPECT_EQ(User()->money.get(), c.money);
    if (c.won) {
        EXPECT_EQ(TextOf(ui->infoText), "");  // neither "Time Out!" nor "Accident!"
    }
}

void Win(LevelRuleTest& t, CarParkGameRule&) {
    static_cast<LevelEndsOnce&>(t).PostWin();
}
void TimeOut(LevelRuleTest& t, CarParkGameRule& rule) {
    rule.time = 0.0f;
    static_cast<LevelEndsOnce&>(t).Wait(0.1);
}
void Accident(LevelRuleTest&, CarParkGameRule& rule) {
    rule.CarDead();
}

// The main mission alone pays 100 + 20 on top of the 100 the player had.
INSTANTIATE_TEST_SUITE_P(Endings, LevelEndsOnce,
                         ::testing::Values(EndCase{"WinThenWinAgain", Win, Win, true, 220},
                                           EndCase{"WinThenTimeOut", Win, TimeOut, true, 220},
                                           EndCase{"WinThenAccident", Win, Accident, true, 220},
                                           EndCase{"TimeOutThenWin", TimeOut, Win, false, 100},
                                           EndCase{"AccidentThenWin", Accident, Win, false, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ruletest
