#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "tools/tests/AutopilotFixture.h"
#include "vehicles/traffic/NpcCar.h"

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

// Bays among obstacles: each case is one level of a start, a bay, blocks and the success node,
// played to the win.
struct BlockAt {
    Vector3 at, size;
};
struct BayCase {
    const char* name;
    Vector3 bayAt;
    float bayYaw;
    bool needDir;
    float widthScale;
    std::vector<BlockAt> blocks;
    double timeLimit;
    bool backsIn;    // it reversed, and ends facing the way the bay faces
    bool centred;    // its footprint ends within 2 m of the bay's middle
    bool untouched;  // no block was ever hit
};

void PrintTo(const BayCase& c, std::ostream* out) { *out << c.name; }

const BayCase kBayCases[] = {
    // The bay faces the start, so the bus has to end up facing back the way it came; a wall
    // closes the bay's far end, so driving in forwards is out and it turns, then backs in.
    {"FacedBayWithItsFarEndWalled", {0, 0, 60}, 180, true, 1, {{{0, 0, 70.5f}, {12, 3, 1}}}, 120, true, true,
     false},
    // Parked buses on both sides of the bay, a metre outside its lines.
    {"TightBayBetweenParkedCars", {25, 0, 45}, 90, false, 0.8f,
     {{{25, 0, 49}, {17, 3, 2.5f}}, {{25, 0, 41}, {17, 3, 2.5f}}}, 120, false, false, true},
    // A bay in a row: parked cars on both sides and a wall behind, facing the aisle it must be
    // faced from, so the bus passes it along the aisle and reverses round into it.
    {"RowBayFromTheAisle", {-30, 0, 60}, 90, true, 1,
     {{{-40.5f, 0, 60}, {1, 3, 30}}, {{-30, 0, 64.2f}, {9.5f, 3, 2.5f}}, {{-30, 0, 55.8f}, {9.5f, 3, 2.5f}}}, 150,
     true, false, true},
};

class AutopilotBay : public AutopilotLevel, public ::testing::WithParamInterface<BayCase> {};

TEST_P(AutopilotBay, ParksInTheBay) {
    const BayCase& c = GetParam();
    Start({0, 0, 0}, 0);
    ParkArea* bay = Bay(c.bayAt, c.bayYaw, c.needDir, c.widthScale);
    ASSERT_NE(bay, nullptr);
    std::vector<ContactCounter*> blocks;
    for (const BlockAt& b : c.blocks) blocks.push_back(Block(b.at, b.size));
    Success();

    PlayUntilWon(c.timeLimit);
    EXPECT_EQ(listener->wins, 1);
    if (c.backsIn) {
        EXPECT_TRUE(reversed);
        EXPECT_LT(HeadingTo(bay), 10.0f);
    }
    if (c.centred) {
        EXPECT_LT(BayOffset(bay), 2.0f);
    }
    if (c.untouched) {
        int contacts = 0;
        for (const ContactCounter* block : blocks) contacts += block->contacts;
        EXPECT_EQ(contacts, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Bays, AutopilotBay, ::testing::ValuesIn(kBayCases),
                         [](const ::testing::TestParamInfo<BayCase>& info) { return info.param.name; });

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
    ContactCounter* wall = Block({0, 0, 20}, {300, 3, 1});  // too wide to drive round
    tw.StepSeconds(1, kFrame);
    const float startZ = car->transform()->position().z;
    pilot->DriveTo({0, 0, 40});  // straight through the wall: there is no clear way
    // Where it was when it first hit the wall, and how far back from there it got afterwards: a
    // bus that never moved, or stayed pressed to the wall, never gets away from that point.
    std::optional<float> hitZ;
    float backedOff = 0;
    for (double t = 0; t < 20; t += kFrame) {
        tw.Step(1, kFrame);
        float z = car->transform()->position().z;
        if (!hitZ && wall->contacts > 0) hitZ = z;
        if (hitZ) backedOff = std::max(backedOff, *hitZ - z);
    }
    EXPECT_GT(pilot->retries, 0);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "blocked"));
    ASSERT_TRUE(hitZ.has_value()) << "it never reached the wall";
    EXPECT_GT(*hitZ, startZ + 5.0f);
    EXPECT_GT(backedOff, 1.5f);
    EXPECT_LT(car->transform()->position().z, 20.0f);
}

// A traffic car standing across its way: it waits (or finds a way round) without touching it,
// and drives on to its point once the car has gone.
TEST_F(AutopilotLevel, WaitsForTrafficInItsLaneAndNeverTouchesIt) {
    Start({0, 0, 0}, 0);
    GameObject* traffic = engine::Instantiate(engine::Template::Parse(R"({
      "name": "Traffic", "components": [
        { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
        { "type": "BoxCollider", "center": [0, 0.9, 0], "size": [1.9, 1.4, 4.2] } ] })",
                                                                      "Traffic"),
                                              Vector3{0, 0, 25}, engine::Quaternion::Euler(0, 90, 0));
    traffic->AddComponent<NpcCar>();  // standing: it has no road
    auto* touched = traffic->AddComponent<ContactCounter>();
    tw.StepSeconds(1, kFrame);
    pilot->DriveTo({0, 0, 40});
    tw.StepSeconds(8, kFrame);
    EXPECT_EQ(touched->contacts, 0);
    EXPECT_LT(car->transform()->position().z, 25.0f - 4.3f);
    engine::Destroy(traffic);
    tw.StepSeconds(20, kFrame);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), Vector3(0, car->transform()->position().y, 40)), 3.0f);
}

}  // namespace
}  // namespace autopilot_test
