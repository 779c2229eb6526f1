#include <gtest/gtest.h>

#include "tools/tests/AutopilotFixture.h"

namespace autopilot_test {
namespace {

TEST_F(AutopilotLevel, DrivesThroughTheGatesAndParksInTheBay) {
    ASSERT_NE(car, nullptr);
    Start({0, 0, 0}, 0);
    GuidePointNode* first = Gate({0, 0, 40}, 0);
    GuidePointNode* second = Gate({30, 0, 75}, 90);
    ParkArea* bay = Bay({70, 0, 40}, 180, false);
    Success();

    double took = PlayUntilWon(120);
    EXPECT_EQ(listener->wins, 1);
    EXPECT_LT(took, 80.0);
    EXPECT_NE(first->gameObject()->name.find("--Done"), std::string::npos);
    EXPECT_NE(second->gameObject()->name.find("--Done"), std::string::npos);
    ASSERT_NE(bay, nullptr);
    EXPECT_TRUE(bay->succeed);
    EXPECT_LT(BayOffset(bay), 2.0f);
    EXPECT_EQ(pilot->retries, 0);
}

TEST_F(AutopilotLevel, BacksIntoABayThatMustBeFacedWhenItsFarEndIsWalled) {
    // The bay faces the start, so the bus has to end up facing back the way it came; a wall
    // closes the bay's far end, so driving in forwards is out and it turns, then backs in.
    Start({0, 0, 0}, 0);
    ParkArea* bay = Bay({0, 0, 60}, 180, true);
    ASSERT_NE(bay, nullptr);
    Block({0, 0, 70.5f}, {12, 3, 1});
    Success();

    PlayUntilWon(120);
    EXPECT_EQ(listener->wins, 1);
    EXPECT_TRUE(reversed);
    EXPECT_LT(HeadingTo(bay), 10.0f);
    EXPECT_LT(BayOffset(bay), 2.0f);
}

TEST_F(AutopilotLevel, ParksInATightBayBetweenParkedCarsWithoutTouchingThem) {
    Start({0, 0, 0}, 0);
    ParkArea* bay = Bay({25, 0, 45}, 90, false, 0.8f);
    ASSERT_NE(bay, nullptr);
    // Parked buses on both sides of the bay, a metre outside its lines.
    ContactCounter* left = Block({25, 0, 49}, {17, 3, 2.5f});
    ContactCounter* right = Block({25, 0, 41}, {17, 3, 2.5f});
    Success();

    PlayUntilWon(120);
    EXPECT_EQ(listener->wins, 1);
    EXPECT_EQ(left->contacts + right->contacts, 0);
}

TEST_F(AutopilotLevel, BacksIntoARowBayFromTheAisle) {
    // A bay in a row: parked cars on both sides and a wall behind, facing the aisle it must be
    // faced from, so the bus passes it along the aisle and reverses round into it.
    Start({0, 0, 0}, 0);
    ParkArea* bay = Bay({-30, 0, 60}, 90, true);
    ASSERT_NE(bay, nullptr);
    ContactCounter* wall = Block({-40.5f, 0, 60}, {1, 3, 30});
    ContactCounter* left = Block({-30, 0, 64.2f}, {9.5f, 3, 2.5f});
    ContactCounter* right = Block({-30, 0, 55.8f}, {9.5f, 3, 2.5f});
    Success();

    PlayUntilWon(150);
    EXPECT_EQ(listener->wins, 1);
    EXPECT_TRUE(reversed);
    EXPECT_LT(HeadingTo(bay), 10.0f);
    EXPECT_EQ(wall->contacts + left->contacts + right->contacts, 0);
}

TEST_F(AutopilotLevel, BacksOutAndTriesAgainWhenTheBayDoesNotTakeTheVehicle) {
    // Narrower than the bus: it always touches a line, so the hold never counts.
    Start({0, 0, 0}, 0);
    ParkArea* bay = Bay({0, 0, 50}, 0, false, 0.5f);
    ASSERT_NE(bay, nullptr);
    Success();
    tw.StepSeconds(45, kFrame);
    EXPECT_EQ(listener->wins, 0);
    EXPECT_GE(pilot->retries, 1);
    EXPECT_TRUE(tw.log().Contains("the bay did not take the vehicle"));
    EXPECT_GE(pilot->plansMade, 2);  // and came back for another go
}

TEST_F(AutopilotLevel, BacksOffAndTriesAgainWhenItRunsIntoAWall) {
    Start({0, 0, 0}, 0);
    Block({0, 0, 20}, {300, 3, 1});  // too wide to drive round
    tw.StepSeconds(1, kFrame);
    pilot->DriveTo({0, 0, 40});  // straight through the wall: there is no clear way
    tw.StepSeconds(20, kFrame);
    EXPECT_GT(pilot->retries, 0);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "blocked"));
    EXPECT_LT(car->transform()->position().z, 20.0f);
}

}  // namespace
}  // namespace autopilot_test
