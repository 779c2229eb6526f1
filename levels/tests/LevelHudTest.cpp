/*
 * Checks the clock text, the task message bar and task panel, and the arrow that points at the
 * mission target. The clock check is a plain function call. The bar and panel checks run in the
 * full driving scene: StartLevel loads it, the test acts through `rule`, and the results are read
 * back from `ui` and the panel. The arrow checks need only three bare objects in a world of their
 * own. The tests step the world themselves, so timings are counted in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/hud/MissionArrow.h"
#include "levels/hud/MissionInfoUI.h"
#include "levels/hud/TaskPlanel.h"
#include "levels/tests/LevelRuleFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace ruletest {
namespace {

TEST(LevelClock, ReadsWholeMinutesAndSecondsAndNeverGoesBelowZero) {
    // Fractions are dropped, not rounded: 65.7 is 65 whole seconds, so 1 minute and 5 seconds, and
    // 59.99 stays at 59. Minutes have no upper limit of two digits: 6000 / 60 gives "100".
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, "00:00"},  {65.7f, "01:05"},    {600.0f, "10:00"}, {59.99f, "00:59"},
        {-3.0f, "00:00"}, {6000.0f, "100:00"}, {0.5f, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CarParkUICtrl::GetTimeString(seconds), text) << seconds;
}

using LevelHud = LevelRuleTest;

TEST_F(LevelHud, TaskMessagesQueueAndShowOneAfterAnotherOnGameTime) {
    StartLevel();
    MissionInfoUI* bar = ui->missionInfoUI.get();
    auto* place = bar->GetComponent<engine::RectTransform>();
    // Both results arrive before any frame runs, so the first is on the bar at once and the second
    // is the single entry left in `infoList`.
    rule->CompleteInGameMission(2);
    rule->FailInGameMission(3);
    rule->CompleteInGameMission(7);  // no such task: logged, nothing queued
    EXPECT_EQ(TextOf(bar->infoText), "TASK1 Use the indicators.");
    EXPECT_TRUE(bar->SuccessImage->enabled());
    EXPECT_FALSE(bar->FailImage->enabled());
    // The bar grows with its text: the message has 25 characters, so the width is 8 * 25 + 50 =
    // 250.
    EXPECT_FLOAT_EQ(place->sizeDelta().x, 8.0f * 25 + 50);
    EXPECT_EQ(bar->infoList.size(), 1u);

    auto& marks = rule->taskpanel->buttons;
    // A mark's index is the mission number minus one. Completed and failed missions both show
    // their mark, but only the completed one gets the selected look; mission 1 has no result yet,
    // so its mark stays hidden.
    EXPECT_TRUE(marks[1]->gameObject()->activeSelf());
    EXPECT_TRUE(Selected(marks[1].get()));
    EXPECT_TRUE(marks[2]->gameObject()->activeSelf());
    EXPECT_FALSE(Selected(marks[2].get()));
    EXPECT_FALSE(marks[0]->gameObject()->activeSelf());

    Wait(0.6);
    EXPECT_EQ(place->anchoredPosition(), bar->showPosition);
    rule->ShowPause();  // the bar waits while the game stands
    // Longer than a message's whole 2.5 s, so a bar running on real time would have moved on by
    // now.
    Wait(3.0);
    EXPECT_EQ(TextOf(bar->infoText), "TASK1 Use the indicators.");
    rule->HidePause();
    double next = StepUntil([&] { return TextOf(bar->infoText) != "TASK1 Use the indicators."; }, 3.0);
    // `next` starts counting after the pause, so the 3 s spent paused are left out of the sum. If
    // the text never changed, StepUntil's -1 would fail this check too.
    EXPECT_NEAR(0.6 + next, 2.5, 2 * kFrame);  // 2 s on screen and 0.5 s out
    EXPECT_EQ(TextOf(bar->infoText), "TASK2 Do not hit anything.");
    EXPECT_FALSE(bar->SuccessImage->enabled());
    EXPECT_TRUE(bar->FailImage->enabled());
    Wait(3.0);
    EXPECT_TRUE(bar->isCanUse);
    EXPECT_EQ(place->anchoredPosition(), bar->hidePosition);
}

TEST_F(LevelHud, TheClockTextFollowsTheRuleAndTheTaskPanelShowsTheLevelsTasks) {
    StartLevel();
    rule->time = 65.7f;
    // The frame takes 1/60 s off the clock, leaving about 65.68, which still reads as 01:05.
    tw.Step(1, kFrame);
    EXPECT_EQ(TextOf(ui->gameTimeText), "01:05");
    rule->showTaskPanel();
    EXPECT_TRUE(Shown("taskPanel"));
    EXPECT_EQ(TextOf(rule->taskpanel->Task1Text), "Park in the bay.");
    EXPECT_EQ(TextOf(rule->taskpanel->Task3Text), "Do not hit anything.");
    rule->closeTaskPanel();
    EXPECT_FALSE(Shown("taskPanel"));

    // The level screen also shows which tasks were ever earned.
    Level(2)->mission2complete = true;
    // The flag was set after the panel's first showing, so Show() has to read the level data
    // again. Mission 2 lights the star at index 1.
    rule->taskpanel->Show();
    auto& stars = rule->taskpanel->stars;
    EXPECT_FALSE(stars[0]->activeSelf());
    EXPECT_TRUE(stars[1]->activeSelf());
    EXPECT_FALSE(stars[2]->activeSelf());
}

// The arrow sits on its target, points flat at the mission target and tilts to read from behind.
class MissionArrowAim : public ::testing::Test {
protected:
    void SetUp() override {
        carrier = GameObject::Create("Carrier")->transform();
        goal = GameObject::Create("Goal")->transform();
        arrow = GameObject::Create("Arrow")->AddComponent<MissionArrow>();
        arrow->target = carrier;
        arrow->lookTarget = goal;
    }
    engine::TestWorld tw;
    engine::Transform* carrier = nullptr;
    engine::Transform* goal = nullptr;
    MissionArrow* arrow = nullptr;
};

TEST_F(MissionArrowAim, ShowsOnlyBetweenTenAndFiveHundredUnitsOnTheGround) {
    // Only the distance on the ground counts: {0, 40, 9.9} is over 41 units away in space but 9.9
    // on the ground, so the arrow hides. Both limits, 10 and 500, belong to the visible range.
    const std::vector<std::pair<Vector3, bool>> cases = {
        {{0, 0, 5}, false},    {{0, 40, 9.9f}, false}, {{0, 0, 10}, true},
        {{300, -20, 0}, true}, {{0, 0, 500}, true},    {{0, 0, 501}, false},
    };
    for (const auto& [at, shown] : cases) {
        goal->SetPosition(at);
        tw.Step();
        EXPECT_EQ(arrow->transform()->localScale(), shown ? Vector3::one() : Vector3::zero())
            << at.x << "," << at.z;
    }
    // 50 units is well in range, so the arrow can only be hidden by `show`. The flag is set back
    // before the target is cleared, so that the second check tests the missing target alone.
    goal->SetPosition({0, 0, 50});
    arrow->show = false;
    tw.Step();
    EXPECT_EQ(arrow->transform()->localScale(), Vector3::zero());
    arrow->show = true;
    arrow->lookTarget = nullptr;
    tw.Step();
    EXPECT_EQ(arrow->transform()->localScale(), Vector3::zero());
}

TEST_F(MissionArrowAim, PitchesWhenPointingAlongTheVehicleAndRollsWhenPointingSideways) {
    carrier->SetPosition({5, 2, 5});
    goal->SetPosition({5, 0, 105});  // straight ahead
    tw.Step();
    EXPECT_EQ(arrow->transform()->position(), carrier->position());
    EXPECT_NEAR(arrow->angleOffset.x, 15.0f, 1e-3f);
    EXPECT_NEAR(arrow->angleOffset.z, 0.0f, 1e-3f);
    // The goal is now 100 units along x from the carrier and level with it in z, which gives a yaw
    // of 90 degrees. The tilt moves from x to z.
    goal->SetPosition({105, 0, 5});  // to the right
    tw.Step(2);
    EXPECT_NEAR(arrow->angleOffset.x, 0.0f, 1e-3f);
    EXPECT_NEAR(arrow->angleOffset.z, 20.0f, 1e-3f);
    EXPECT_NEAR(arrow->transform()->eulerAngles().y, 90.0f, 1e-2f);
}

}  // namespace
}  // namespace ruletest
