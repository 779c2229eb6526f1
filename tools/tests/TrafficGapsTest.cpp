#include <gtest/gtest.h>

#include <vector>

#include "tools/autopilot/TrafficGaps.h"

namespace {

using traffic_gaps::Box;
using traffic_gaps::Car;
using traffic_gaps::Own;

constexpr float kEast = GroundPose::kPi / 2;
constexpr float kWest = -GroundPose::kPi / 2;

// A bus-sized vehicle heading north (+z) from z = 0 along a straight route.
Own NorthFrom(float z, float speed) {
    Own own;
    own.at = [z](float distance) {
        Box b;
        b.centre = {0, z + distance, 0};
        b.halfWidth = 1.2f;
        b.halfLength = 4.3f;
        return b;
    };
    own.speed = speed;
    own.wanted = 8;
    return own;
}

Car TrafficCar(float x, float z, float yaw, float speed) {
    Car car;
    car.box.centre = {x, z, yaw};
    car.box.halfWidth = 0.95f;
    car.box.halfLength = 2.1f;
    car.speed = speed;
    return car;
}

struct Case {
    const char* what;
    float ownZ, ownSpeed;
    Car car;
    bool stop;
};

TEST(TrafficGaps, BrakesOnlyWhereGoingOnWouldMeetACar) {
    const Case cases[] = {
        // A road crosses at z = 20, a car on it coming from the west.
        {"car about to cross in front", 0, 8, TrafficCar(-25, 20, kEast, 6), true},
        {"car long past the crossing", 0, 8, TrafficCar(30, 20, kEast, 6), false},
        {"car far off down the road", 0, 4, TrafficCar(-120, 20, kEast, 6), false},
        {"waiting, a car close to the crossing", 8, 0, TrafficCar(-12, 20, kEast, 6), true},
        {"waiting, the road clear enough to cross", 8, 0, TrafficCar(-58, 20, kEast, 6), false},
        // In the middle of the crossing already: clearing out beats stopping in the car's way.
        {"in the crossing, a car coming at its side", 17, 3, TrafficCar(-12, 20, kEast, 6), false},
        {"a car standing in its lane ahead", 0, 6, TrafficCar(0, 25, 0, 0), true},
        {"a standing car too close to stop short of", 0, 6, TrafficCar(0, 10, 0, 0), true},
        {"a car driving away ahead, faster", 0, 4, TrafficCar(0, 30, 0, 9), false},
        {"a car coming the other way in the next lane", 0, 8, TrafficCar(4, 40, GroundPose::kPi, 6), false},
        {"a car passing behind it", 0, 0, TrafficCar(12, -8, kWest, 6), false},
    };
    for (const Case& c : cases) {
        const traffic_gaps::Verdict verdict = traffic_gaps::Judge(NorthFrom(c.ownZ, c.ownSpeed), {c.car});
        EXPECT_EQ(verdict.stop, c.stop) << c.what;
        if (c.stop) EXPECT_EQ(verdict.car, 0) << c.what;
    }
}

// A stop on the route bounds the drive: a crossing past the bay it parks in is no reason to brake.
TEST(TrafficGaps, LooksNoFurtherThanTheStopAhead) {
    Own own = NorthFrom(0, 3);
    const std::vector<Car> traffic = {TrafficCar(-15, 20, kEast, 6)};
    EXPECT_TRUE(traffic_gaps::Judge(own, traffic).stop);
    own.reach = 6;
    EXPECT_FALSE(traffic_gaps::Judge(own, traffic).stop);
}

TEST(TrafficGaps, FootprintsOverlapByTheirTurnedCorners) {
    const Box a{{0, 0, 0}, 1, 2};
    EXPECT_TRUE(traffic_gaps::Overlap(a, Box{{1.9f, 0, 0}, 1, 2}));
    EXPECT_FALSE(traffic_gaps::Overlap(a, Box{{2.1f, 0, 0}, 1, 2}));
    // Turned 45°, the corner reaches about 2.1 m out: it meets a box 3 m off, not one 3.3 m off.
    EXPECT_TRUE(traffic_gaps::Overlap(a, Box{{3.0f, 0, GroundPose::kPi / 4}, 1, 2}));
    EXPECT_FALSE(traffic_gaps::Overlap(a, Box{{3.3f, 0, GroundPose::kPi / 4}, 1, 2}));
}

}  // namespace
