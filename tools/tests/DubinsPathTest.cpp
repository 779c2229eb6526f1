/*
 * Checks the Dubins route planner and the straight drive section against geometry that can be
 * worked out by hand. Poses are written x, z, yaw, with yaw 0 facing +z and a positive yaw turning
 * towards +x. Routes are judged by their length and by points sampled along them, so the tests do
 * not depend on how a route is put together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/autopilot/DriveSection.h"
#include "tools/autopilot/DubinsPath.h"

namespace {

constexpr float kPi = GroundPose::kPi;

struct Case {
    const char* name;
    GroundPose from, to;
    float radius;
    // A negative value means no length is given: the row still checks the goal and the ordering.
    float shortest;  // known length of the shortest route
};

TEST(DubinsPath, FindsTheKnownShortestRouteAndEveryRouteEndsAtTheGoal) {
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 30, 0}, 5, 30},
        {"half turn to the right", {0, 0, 0}, {10, 0, kPi}, 5, kPi * 5},
        {"half turn to the left", {0, 0, 0}, {-10, 0, -kPi}, 5, kPi * 5},
        {"quarter turn then straight", {0, 0, 0}, {25, 5, kPi / 2}, 5, kPi * 5 / 2 + 20},
        {"same pose", {3, 4, 1}, {3, 4, 1}, 5, 0},
        // Straight behind: a full loop is the shortest way to come back facing the same way.
        {"goal just behind", {0, 0, 0}, {0, -1, 0}, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto all = DubinsPath::All(c.from, c.to, c.radius);
        ASSERT_FALSE(all.empty());
        if (c.shortest >= 0) {
            EXPECT_NEAR(all.front().length(), c.shortest, 1e-2f);
        }
        for (const DubinsPath& path : all) {
            GroundPose end = path.Sample(0.5f).back();
            EXPECT_NEAR(end.x, c.to.x, 0.05f);
            EXPECT_NEAR(end.z, c.to.z, 0.05f);
            // Yaw differences are wrapped because pi and -pi are the same heading, yet differ by 2
            // pi as numbers.
            EXPECT_NEAR(GroundPose::Wrap(end.yaw - c.to.yaw), 0, 0.01f);
        }
        for (size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].length(), all[i].length());
    }
}

TEST(DubinsPath, NeverTurnsTighterThanItsRadius) {
    auto path = DubinsPath::Shortest({0, 0, 0}, {-4, -6, 2.0f}, 7);
    ASSERT_TRUE(path);
    auto poses = path->Sample(0.25f);
    for (size_t i = 1; i < poses.size(); ++i) {
        float step = GroundPose::Distance(poses[i - 1], poses[i]);
        // Samples that nearly coincide would make the division below meaningless.
        if (step < 1e-3f) continue;
        EXPECT_LE(std::fabs(GroundPose::Wrap(poses[i].yaw - poses[i - 1].yaw)) / step, 1.0f / 7 + 1e-3f);
    }
    EXPECT_FALSE(DubinsPath::Shortest({0, 0, 0}, {0, 10, 0}, 0));
}

TEST(DriveSection, ProjectsInOrderAndRunsOnStraightPastItsEnd) {
    // Out 20 m along +z, then backing the same way: the reverse keeps the vehicle's heading.
    DriveSection out = DriveSection::Straight({0, 0, 0}, 20, 1, true);
    auto p = out.Project(1.0f, 12.0f, 0);
    EXPECT_NEAR(p.along, 12, 1e-3f);
    EXPECT_NEAR(p.lateral, 1, 1e-3f);
    GroundPose past = out.PoseAt(25);
    EXPECT_NEAR(past.z, 25, 1e-3f);

    // Starts at z = 20 and moves towards -z, so z = 5 lies 20 - 5 = 15 along.
    DriveSection back = DriveSection::Straight({0, 20, 0}, 20, -1, true);
    EXPECT_NEAR(back.end().z, 0, 1e-3f);
    EXPECT_NEAR(back.PoseAt(22).z, -2, 1e-3f);
    EXPECT_NEAR(back.end().yaw, 0, 1e-6f);
    EXPECT_NEAR(back.Project(0, 5, 0).along, 15, 1e-3f);
}

}  // namespace
