/*
 * Plays the ways a level can end badly: time running out, accidents, and missing records or
 * templates, in the career and in free ride. Each test sets the user data, level record or
 * preferences first, because StartLevel reads them while the level comes up, and then steps time
 * and checks the rule's state, the panels and the camera. A listener on a panel's tween records
 * its show and hide messages, which proves that a panel opened once even when the failure is
 * reported several times.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/sceneflow/Loading.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "levels/tests/LevelRuleFixture.h"
#include "levels/tests/NamedTweenSupport.h"
#include "vehicles/camera/SmoothFollow.h"

using engine::GameObject;
using engine::LogLevel;

namespace ruletest {
namespace {

using LevelFail = LevelRuleTest;

TEST_F(LevelFail, ATimeOutFailsOnceAndAddedTimeLetsTheNextTimeOutFailAgain) {
    StartLevel();
    // Attached before the failure so that the first show message is recorded too.
    leveltest::TweenMessages* failPanel = leveltest::ListenTo(Tween("Fail"));
    rule->time = 0.3f;
    StepUntil([&] { return rule->isFail; }, 1.0);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(TextOf(ui->infoText), "Time Out!");
    EXPECT_EQ(TextOf(ui->gameTimeText), "00:00");
    // The panel follows the failure by 1 s although the time scale is already 0, so this delay
    // does not run on game time.
    EXPECT_NEAR(StepUntil([&] { return ui->fail->activeSelf(); }, 2.0), 1.0, 2 * kFrame);
    EXPECT_TRUE(rule->isPause);

    rule->failAddTimeNo();  // reported again: the panel that is up stays the one panel
    Wait(1.5);
    EXPECT_EQ(failPanel->heard, std::vector<std::string>{"show"});

    rule->failAddTimeYes();
    Wait(1.1);  // the panel leaves once its hide has played
    EXPECT_FALSE(rule->isPause);
    EXPECT_FALSE(rule->isFail);
    EXPECT_FALSE(ui->fail->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The added time is 60 s, and the clock runs from the call on, not from when the panel has
    // gone: after 1.1 s it reads about 58.9.
    EXPECT_NEAR(rule->time, 60.0f - 1.1f, 0.05f);

    rule->time = 0.2f;
    StepUntil([&] { return ui->fail->activeSelf(); }, 2.0);
    EXPECT_TRUE(ui->fail->activeSelf());
    Wait(0.1);
    EXPECT_EQ(failPanel->heard, (std::vector<std::string>{"show", "hide", "show"}));
}

TEST_F(LevelFail, ADeadZoneEnteredAndLeftRunsTheAccidentTwiceButOpensTheFailPanelOnce) {
    StartLevel();
    leveltest::TweenMessages* failPanel = leveltest::ListenTo(Tween("Fail"));
    rule->CarDead();
    Wait(0.4);
    rule->CarDead();
    // Now 1.1 s after the first entry and 0.7 s after the second, so only the first accident has
    // been shown.
    Wait(0.7);  // the first accident, 1 s of game time after entering
    EXPECT_EQ(TextOf(ui->infoText), "Accident!");
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    SmoothFollow* rig = rule->followCamera.get();
    EXPECT_EQ(rig->nowFollowData->name, "CarBack");
    EXPECT_FALSE(rig->nowFollowData->useShake);
    ASSERT_TRUE(rig->target);
    EXPECT_EQ(rig->target->gameObject()->name, "AccidentView");
    // Long enough for the second accident to run as well; the listener must still have heard a
    // single show.
    Wait(6.0);
    EXPECT_TRUE(ui->fail->activeSelf());
    EXPECT_EQ(failPanel->heard, std::vector<std::string>{"show"});
}

TEST_F(LevelFail, AddedTimeAfterAnAccidentBringsBackTheViewTheLevelHad) {
    StartLevel();
    // The view must differ from CarBack, which the accident uses, or the return to it could not be
    // seen.
    rule->ChangeCameraByName(ui->cameraButtons[0]->gameObject());  // the chase view
    SmoothFollow* rig = rule->followCamera.get();
    const std::string before = rig->nowFollowData->name;
    const bool shakeBefore = rig->nowFollowData->useShake;
    ASSERT_NE(before, "CarBack");
    rule->CarDead();
    Wait(0.6);
    rule->CarDead();  // a second accident must not save the accident view as the level's own
    Wait(4.0);
    ASSERT_TRUE(ui->fail->activeSelf());
    EXPECT_EQ(rig->nowFollowData->name, "CarBack");

    rule->failAddTimeYes();
    EXPECT_EQ(rig->nowFollowData->name, before);
    EXPECT_EQ(rig->nowFollowData->useShake, shakeBefore);
    ASSERT_TRUE(rig->target);
    // The accident had pointed the camera at its own AccidentView object. The target has to be the
    // vehicle again before that object goes, as the check below expects.
    EXPECT_EQ(rig->target.get(), rule->vehicle()->transform());
    Wait(0.5);
    EXPECT_EQ(GameObject::Find("AccidentView"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(LevelFail, ARecordTimeOfZeroFailsInTheFirstFrame) {
    // The record is changed before the start, because the rule takes its time from it.
    Level(2)->Time = 0.0f;
    StartLevel();  // ends with the rule's first frame
    EXPECT_TRUE(rule->isFail);
    EXPECT_EQ(rule->levelEnd(), CarParkGameRule::LevelEnd::Failed);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(TextOf(ui->infoText), "Time Out!");
    Wait(1.1);
    EXPECT_TRUE(ui->fail->activeSelf());
}

// A level built into the scene loads no template and its clock counts up from 1, never timing out.
TEST_F(LevelFail, AnEditorLevelsClockCountsUpAndNeverTimesOut) {
    tw.Step(1, 11.0);
    ASSERT_TRUE(engine::SceneManager::LoadScene("ingame"));
    tw.Step(1, kFrame);  // the scene arrives: the rule is awake, not yet started
    rule = engine::FindObjectOfType<CarParkGameRule>();
    ASSERT_NE(rule, nullptr);
    // Set between awake and start, so the rule's start already sees it and loads no template.
    rule->EditorLevel = true;
    tw.Step(1, kFrame);
    EXPECT_NEAR(rule->time, 1.0f + static_cast<float>(kFrame), 1e-4f);
    EXPECT_EQ(GameObject::Find("Level2"), nullptr);
    Wait(3.0);
    EXPECT_NEAR(rule->time, 4.0f, 0.05f);
    EXPECT_FALSE(rule->isFail);
    EXPECT_EQ(rule->levelEnd(), CarParkGameRule::LevelEnd::None);
}

TEST_F(LevelFail, FreeRideCountsUpNeverTimesOutAndShowsItsResultOnce) {
    engine::Prefs::SetInt("IsFreeMode", 1);
    StartLevel();
    EXPECT_TRUE(rule->isFreeMode);
    EXPECT_TRUE(rule->oilButton->activeSelf());
    EXPECT_FALSE(rule->treeStars->activeSelf());
    Wait(2.0);
    // The clock begins at 1; the 2 s of waiting and the one frame that StartLevel ran are added to
    // it.
    EXPECT_NEAR(rule->time, 1.0f + 2.0f + static_cast<float>(kFrame), 0.05f);

    leveltest::TweenMessages* winPanel = leveltest::ListenTo(Tween("win"));
    // Three check points at 200 each make the reward of 600 shown on the result panel.
    rule->freeModeCheckPointNumber = 3;
    rule->CarDead();
    Wait(4.0);
    EXPECT_TRUE(ui->result->activeSelf());
    EXPECT_FALSE(ui->fail->activeSelf());
    EXPECT_EQ(TextOf(ui->FreeModeInfo), " x3  x200");
    EXPECT_EQ(TextOf(ui->FreeModeReward), "600");
    EXPECT_EQ(TextOf(ui->FreeModeTotal), "600");
    // A second accident and a direct request for the result must not open the panel again.
    rule->CarDead();
    Wait(4.0);
    rule->OnResult();
    Wait(0.1);
    EXPECT_EQ(winPanel->heard, std::vector<std::string>{"show"});
    EXPECT_FALSE(rule->isFail);
}

// What the level cannot do without is logged; the career shows the fail panel, so the player
// can leave through it.
struct MissingCase {
    const char* name;
    int level;
    const char* car;
    const char* logged;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingContent : public LevelRuleTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingContent, TheCareerLevelLogsAndShowsTheFailPanel) {
    const MissingCase& c = GetParam();
    // Level and vehicle are chosen before StartLevel, which loads by them.
    User()->nowlevel = c.level;
    User()->nowcar = std::string(c.car);
    StartLevel();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.logged));
    Wait(0.5);
    EXPECT_TRUE(ui->fail->activeSelf());
    EXPECT_TRUE(rule->isPause);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // The level never got going, so its play count stays at 0.
    EXPECT_EQ(engine::Prefs::GetInt("PLayLevel" + std::to_string(c.level)), 0);
    // Adding time normally closes the panel and resumes play; with content missing the level has
    // to stay paused.
    rule->failAddTimeYes();  // nothing to go on with
    EXPECT_TRUE(rule->isPause);
}

// Each case removes one thing: level 9 has no record, level 4 has a record but no template, and
// level 2 is complete but the vehicle is unknown. The lambda turns the names into test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Content, MissingContent,
    ::testing::Values(MissingCase{"NoLevelRecord", 9, "TestBus", "no record of level 9"},
                      MissingCase{"NoLevelTemplate", 4, "TestBus", "no level template Level/Level4"},
                      MissingCase{"NoVehicleTemplate", 2, "Nope", "no vehicle template Bus/Nope"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFail, FreeRideWithoutItsTemplateGoesBackToTheMenu) {
    // Deleted from the test's own content folder, and before the start, so the load finds nothing.
    std::filesystem::remove(folder.root() / "Level/Level_FreeMode.json");
    engine::Prefs::SetInt("IsFreeMode", 1);
    StartLevel();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "no free-ride level template"));
    // Unlike the career there is no fail panel here: the rule leaves for the menu by itself, with
    // time running.
    EXPECT_EQ(Loading::loadName, "Cover");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace ruletest
