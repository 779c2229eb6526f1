/*
 * Plans routes from a pose at the origin and checks the sections that come back: their number,
 * direction, end pose and length, and whether the plan counts as clear. Each test builds a bay or
 * gate goal and hands it to PlanTo, with either a predicate that says which poses are free or
 * nullptr for no obstacles. No world or scene is loaded, so a result depends only on the goal, the
 * settings and the predicate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/autopilot/DrivePlanner.h"

namespace {

// Yaw runs from +z towards +x: 0 gives forward (0, 0, 1), 90 gives (1, 0, 0) and 180 gives (0, 0,
// -1), give or take rounding.
AutopilotGoal BayGoal(engine::Vector3 at, float yawDegrees, bool needDir) {
    AutopilotGoal goal;
    goal.kind = AutopilotGoal::Kind::Bay;
    goal.position = at;
    goal.forward = {std::sin(yawDegrees * GroundPose::kPi / 180), 0,
                    std::cos(yawDegrees * GroundPose::kPi / 180)};
    goal.needDir = needDir;
    return goal;
}

float Gap(const GroundPose& a, const GroundPose& b) {
    return GroundPose::Distance(a, b);
}

class DrivePlannerTest : public ::testing::Test {
protected:
    DrivePlannerTest() : planner(Settings(), VehicleGeometry{}) {}
    static DrivePlanner::Settings Settings() {
        DrivePlanner::Settings s;
        s.turnRadius = 10;
        s.leadIn = 12;
        return s;
    }
    DrivePlanner planner;
    const GroundPose start{0, 0, 0};
};

TEST_F(DrivePlannerTest, DrivesStraightIntoABayAheadAndStopsInItsMiddle) {
    AutopilotGoal bay = BayGoal({0, 0, 60}, 0, false);
    auto plan = planner.PlanTo(start, bay, nullptr);
    ASSERT_EQ(plan.sections.size(), 1u);
    EXPECT_TRUE(plan.clear);
    EXPECT_EQ(plan.sections[0].direction(), 1);
    EXPECT_TRUE(plan.sections[0].stopAtEnd());
    EXPECT_LT(Gap(plan.sections[0].end(), planner.BayPose(bay, 0)), 0.05f);
    // The driven pose stops FootprintAhead() short of the bay's centre at z = 60, so the length is
    // less than 60.
    EXPECT_NEAR(plan.length, 60 - VehicleGeometry{}.FootprintAhead(), 0.1f);
}

TEST_F(DrivePlannerTest, BacksInWhenTheBayMustBeFacedAndItsFarSideIsBlocked) {
    // The bay faces the start; everything beyond z = 64 is a wall.
    AutopilotGoal bay = BayGoal({0, 0, 60}, 180, true);
    auto clear = [](const GroundPose& p) { return p.z < 64; };
    auto plan = planner.PlanTo(start, bay, clear);
    // Driving in nose first while facing -z would mean coming from beyond the wall, so a forward
    // section is followed by a reversing one.
    ASSERT_EQ(plan.sections.size(), 2u);
    EXPECT_TRUE(plan.clear);
    EXPECT_EQ(plan.sections[0].direction(), 1);
    EXPECT_EQ(plan.sections[1].direction(), -1);
    const GroundPose end = plan.sections[1].end();
    EXPECT_LT(Gap(end, planner.BayPose(bay, GroundPose::kPi)), 0.05f);
    // The difference is wrapped because yaws of pi and -pi are the same heading.
    EXPECT_NEAR(GroundPose::Wrap(end.yaw - GroundPose::kPi), 0, 0.01f);
    for (const DriveSection& s : plan.sections)
        for (const GroundPose& p : s.poses()) EXPECT_LT(p.z, 64.5f);
}

// Towing, a bay that can only be backed into is backed into in a straight line, and only after a
// straight run long enough for the body to trail in line: a body backed round a turn folds.
TEST_F(DrivePlannerTest, TowingBacksInOnlyStraightAfterLiningTheBodyUp) {
    DrivePlanner::Settings towing = Settings();
    towing.towedLength = 9;
    // Hides the fixture's planner, whose settings leave towedLength at its default.
    DrivePlanner planner(towing, VehicleGeometry{});
    AutopilotGoal bay = BayGoal({0, 0, 60}, 180, true);
    auto clear = [](const GroundPose& p) { return p.z < 64; };
    auto plan = planner.PlanTo(start, bay, clear);
    ASSERT_EQ(plan.sections.size(), 2u);
    EXPECT_TRUE(plan.clear);
    EXPECT_EQ(plan.sections[0].direction(), 1);
    EXPECT_EQ(plan.sections[1].direction(), -1);
    const GroundPose end = plan.sections[1].end();
    EXPECT_LT(Gap(end, planner.BayPose(bay, GroundPose::kPi)), 0.05f);
    for (const GroundPose& p : plan.sections[1].poses()) EXPECT_NEAR(p.x, end.x, 0.01f);
    // The last 2 x 9 + 5 m forwards already run along the bay's line, facing its way.
    const auto& forward = plan.sections[0].poses();
    float inLine = 0;
    // Walks back from the forward section's end, adding up distance until a pose leaves the bay's
    // line or heading.
    for (size_t i = forward.size() - 1; i > 0; --i) {
        if (std::fabs(forward[i - 1].x - end.x) > 0.01f ||
            std::fabs(GroundPose::Wrap(forward[i - 1].yaw - end.yaw)) > 0.01f)
            break;
        inLine += Gap(forward[i - 1], forward[i]);
    }
    // 23 m less 0.1 m of slack.
    EXPECT_GE(inLine, 22.9f);
}

TEST_F(DrivePlannerTest, WithEveryWayBlockedStillHandsOutTheShortest) {
    AutopilotGoal bay = BayGoal({0, 0, 60}, 0, false);
    auto plan = planner.PlanTo(start, bay, [](const GroundPose&) { return false; });
    EXPECT_FALSE(plan.clear);
    ASSERT_FALSE(plan.sections.empty());
    // Same length as the unobstructed plan to this bay, so only the clear flag tells the two
    // apart.
    EXPECT_NEAR(plan.length, 60 - VehicleGeometry{}.FootprintAhead(), 0.1f);
}

TEST_F(DrivePlannerTest, RunsThroughAGateEitherWayAndOnPastIt) {
    AutopilotGoal gate;
    gate.kind = AutopilotGoal::Kind::Gate;
    gate.position = {0, 0, 40};
    gate.forward = {0, 0, -1};  // facing the start: passed against its own direction
    auto plan = planner.PlanTo(start, gate, nullptr);
    ASSERT_EQ(plan.sections.size(), 1u);
    EXPECT_FALSE(plan.sections[0].stopAtEnd());
    // The length counts up to the gate at z = 40, while the section itself runs gateRunOn further.
    EXPECT_NEAR(plan.length, 40, 0.1f);
    EXPECT_NEAR(plan.sections[0].end().z, 40 + Settings().gateRunOn, 0.1f);
}

}  // namespace
