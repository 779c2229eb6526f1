/*
 * Checks splines against shapes whose lengths, fractions and directions can be worked out by hand.
 * The fixture builds a spline object with its points as children and does not refresh it, so a
 * test's first query does that. Tests that then change handles or a point's rotation directly call
 * Refresh themselves, while those that edit through the spline's own methods rely on its next
 * query. Values that went through curve or distance arithmetic are mostly compared with a
 * tolerance, and clamped ends exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestWorld.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"

using namespace engine;
using kits::Spline;
using kits::SplineClamping;
using kits::SplineControlPoint;
using kits::SplineInterpolation;

namespace {

class SplineTest : public ::testing::Test {
protected:
    // Google Test constructs the fixture anew for each test, so no two tests share a world.
    TestWorld world;

    Spline* Make(const std::vector<Vector3>& points, SplineInterpolation kind, bool closed = false) {
        GameObject* root = GameObject::Create("road");
        auto* spline = root->AddComponent<Spline>();
        spline->interpolation = kind;
        spline->closed = closed;
        for (size_t i = 0; i < points.size(); ++i) {
            GameObject* p = GameObject::Create("p" + std::to_string(i));
            // Parenting comes before the local position is set, so the given coordinates count in
            // the spline's space. The order of the children becomes the order of the points.
            p->transform()->SetParent(root->transform(), false);
            p->transform()->SetLocalPosition(points[i]);
            p->AddComponent<SplineControlPoint>();
        }
        return spline;
    }
};

// Compares per component, so eps bounds the error on each axis rather than the distance between
// the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(SplineTest, EveryKindPassesThroughItsPointsAndTheirFractions) {
    const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {10, 5, 40}};
    for (auto kind : {SplineInterpolation::Linear, SplineInterpolation::CatmullRom, SplineInterpolation::Bezier}) {
        Spline* spline = Make(points, kind);
        ASSERT_TRUE(spline->IsInitialized());
        const auto& cps = spline->ControlPoints();
        ASSERT_EQ(cps.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // Four points make three segments, so the fractions are 0, 1/3, 2/3 and 1 although the
            // segments differ in length.
            EXPECT_FLOAT_EQ(cps[i]->TF(), i / 3.0f);
            ExpectNear(spline->InterpolateLocal(cps[i]->TF()), points[i]);
            EXPECT_NEAR(spline->TFToDistance(cps[i]->TF()), cps[i]->Distance(), 1e-3f);
        }
        EXPECT_EQ(cps[0]->Next(), cps[1].get());
        EXPECT_EQ(cps[3]->Next(), nullptr);
        EXPECT_TRUE(cps[3]->IsLastControlPoint());
        EXPECT_FALSE(cps[2]->IsLastControlPoint());
    }
}

TEST_F(SplineTest, DistanceAndFractionConvertBothWaysAndClampOutside) {
    // Straight lines make the exact length known: 10 + 20.
    Spline* spline = Make({{0, 0, 0}, {0, 0, 10}, {20, 0, 10}}, SplineInterpolation::Linear);
    EXPECT_NEAR(spline->Length(), 30.0f, 1e-3f);
    // Segments share the fraction evenly, whatever their lengths.
    EXPECT_NEAR(spline->DistanceToTF(10.0f), 0.5f, 1e-4f);
    // Distance 20 lies 10 into the second segment, which is 20 long: 0.5 for the first segment
    // plus half of the second's 0.5 gives 0.75, the point (10, 0, 10).
    EXPECT_NEAR(spline->DistanceToTF(20.0f), 0.75f, 1e-4f);
    ExpectNear(spline->InterpolateLocal(spline->DistanceToTF(20.0f)), {10, 0, 10});
    for (float d : {0.0f, 3.0f, 12.5f, 29.0f}) EXPECT_NEAR(spline->TFToDistance(spline->DistanceToTF(d)), d, 1e-3f);
    EXPECT_EQ(spline->DistanceToTF(-5.0f), 0.0f);
    EXPECT_EQ(spline->DistanceToTF(31.0f), 1.0f);
    EXPECT_NEAR(spline->TFToDistance(2.0f), 30.0f, 1e-3f);
}

TEST_F(SplineTest, CurvedLengthMatchesAQuarterCircle) {
    // Bézier handles of a quarter circle of radius 10 (k = 0.5523).
    Spline* spline = Make({{10, 0, 0}, {0, 0, 10}}, SplineInterpolation::Bezier);
    spline->granularity = 64;
    // Copies the list, so the entries used below don't depend on what the later refresh does to
    // the spline's own vector.
    auto cps = spline->ControlPoints();
    // Handles are offsets from their points: 10 * 0.5523 = 5.523 puts the inner control values at
    // (10, 0, 5.523) and (5.523, 0, 10). Writing the fields doesn't mark the spline as changed,
    // hence the explicit refresh, which also rebuilds the table with the new granularity.
    cps[0]->handleOut = {0, 0, 5.523f};
    cps[1]->handleIn = {5.523f, 0, 0};
    spline->Refresh();
    EXPECT_NEAR(spline->Length(), 10.0f * 3.14159265f / 2.0f, 0.02f);
    ExpectNear(spline->GetTangentLocal(0.0f), {0, 0, 1});
    ExpectNear(spline->GetTangentLocal(1.0f), {-1, 0, 0});
    const Vector3 mid = spline->InterpolateLocal(0.5f);
    // At the middle x and z are both (10 + 3 * 10 + 3 * 5.523) / 8, about 7.071, which lies 10
    // from the centre.
    EXPECT_NEAR(std::sqrt(mid.x * mid.x + mid.z * mid.z), 10.0f, 0.01f);
}

TEST_F(SplineTest, WorldQueriesFollowTheSplineObjectWithoutARefresh) {
    Spline* spline = Make({{0, 0, 0}, {0, 0, 10}}, SplineInterpolation::CatmullRom);
    ExpectNear(spline->Interpolate(1.0f), {0, 0, 10});
    spline->transform()->SetPosition({5, 0, 0});
    spline->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // The quarter turn about y takes local +z to world +x, so the end (0, 0, 10) becomes (10, 0,
    // 0) and the offset of 5 makes it 15.
    ExpectNear(spline->Interpolate(1.0f), {15, 0, 0});
    ExpectNear(spline->GetTangent(0.5f), {1, 0, 0});
    ExpectNear(spline->GetUp(0.5f), {0, 1, 0});
}

TEST_F(SplineTest, UpVectorBlendsThePointsRollSquareToTheTangent) {
    Spline* spline = Make({{0, 0, 0}, {0, 0, 10}}, SplineInterpolation::Linear);
    // The roll is about z, the direction of travel, so the second point's up axis stays square to
    // the tangent and an even blend with the first lies 45 degrees from up.
    spline->ControlPoints()[1]->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    spline->Refresh();
    ExpectNear(spline->GetUpLocal(0.0f), {0, 1, 0});
    const Vector3 half = spline->GetUpLocal(0.5f);
    EXPECT_NEAR(Vector3::Dot(half, spline->GetTangentLocal(0.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::up()), 45.0f, 0.5f);
}

// The path is 10 long, so the cases read as distances. Loop takes 8 + 5 = 13 to 3, and 2 - 5 = -3
// to 7. PingPong from 8 by 25 uses 2 to reach the end, 10 back to the start, 10 to the end again
// and the last 3 backwards: it stops at 7 after three turns, with direction -1.
TEST_F(SplineTest, MoveHonoursEachEndBehaviour) {
    Spline* spline = Make({{0, 0, 0}, {0, 0, 10}}, SplineInterpolation::Linear);
    struct Case {
        SplineClamping clamping;
        float from, distance;
        int direction;
        float expectedDistance;
        int expectedDirection;
    } cases[] = {
        {SplineClamping::Clamp, 8, 5, 1, 10, 1},      {SplineClamping::Clamp, 2, 5, -1, 0, -1},
        {SplineClamping::Loop, 8, 5, 1, 3, 1},        {SplineClamping::Loop, 2, 5, -1, 7, -1},
        {SplineClamping::PingPong, 8, 5, 1, 7, -1},   {SplineClamping::PingPong, 2, 5, -1, 3, 1},
        {SplineClamping::PingPong, 8, 25, 1, 7, -1},  {SplineClamping::PingPong, 4, 3, 1, 7, 1},
    };
    for (const Case& c : cases) {
        // Move may flip the direction through its reference, so it gets a copy of the case's
        // value.
        int direction = c.direction;
        const float tf = spline->Move(spline->DistanceToTF(c.from), direction, c.distance, c.clamping);
        EXPECT_NEAR(spline->TFToDistance(tf), c.expectedDistance, 1e-3f)
            << static_cast<int>(c.clamping) << " from " << c.from << " by " << c.distance;
        EXPECT_EQ(direction, c.expectedDirection) << static_cast<int>(c.clamping) << " from " << c.from;
    }
}

TEST_F(SplineTest, AClosedSplineJoinsItsLastPointToTheFirst) {
    Spline* spline = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, SplineInterpolation::Linear, true);
    EXPECT_EQ(spline->SegmentCount(), 4);
    EXPECT_NEAR(spline->Length(), 40.0f, 1e-3f);
    const auto& cps = spline->ControlPoints();
    EXPECT_EQ(cps[3]->Next(), cps[0].get());
    EXPECT_EQ(cps[0]->Previous(), cps[3].get());
    EXPECT_TRUE(cps[3]->IsLastControlPoint());
    // Each of the four segments spans 0.25, so 0.875 is halfway along the closing one, from (0, 0,
    // 10) back to the origin.
    ExpectNear(spline->InterpolateLocal(0.875f), {0, 0, 5});
}

TEST_F(SplineTest, TooFewPointsIsNotInitialisedAndStaysSafe) {
    Spline* none = Make({}, SplineInterpolation::CatmullRom);
    Spline* one = Make({{1, 2, 3}}, SplineInterpolation::CatmullRom);
    EXPECT_FALSE(none->IsInitialized());
    EXPECT_FALSE(one->IsInitialized());
    EXPECT_EQ(none->Length(), 0.0f);
    ExpectNear(one->InterpolateLocal(0.7f), {1, 2, 3});
    int direction = 1;
    // A single point gives a path of length 0 with nothing to wrap around, so the starting
    // fraction 0.5 is dropped for 0.
    EXPECT_EQ(one->Move(0.5f, direction, 3.0f, SplineClamping::Loop), 0.0f);
    EXPECT_EQ(none->DistanceToTF(4.0f), 0.0f);
    EXPECT_EQ(none->FirstVisibleControlPoint(), nullptr);
}

TEST_F(SplineTest, EditsKeepTheOrderAndRefreshByThemselves) {
    Spline* spline = Make({{0, 0, 0}, {0, 0, 10}}, SplineInterpolation::Linear);
    SplineControlPoint* first = spline->FirstVisibleControlPoint();
    SplineControlPoint* mid = spline->InsertAfter(first);
    ExpectNear(mid->transform()->localPosition(), {0, 0, 5});
    SplineControlPoint* tail = spline->AddControlPoint({0, 0, 20});
    SplineControlPoint* head = spline->InsertBefore(nullptr);
    ASSERT_EQ(spline->ControlPointCount(), 5);
    EXPECT_EQ(spline->FirstVisibleControlPoint(), head);
    // Ahead of the start by the first segment's length.
    ExpectNear(head->transform()->localPosition(), {0, 0, -5});
    EXPECT_EQ(spline->LastVisibleControlPoint(), tail);
    EXPECT_EQ(first->Next(), mid);
    // The points now lie at z = -5, 0, 5, 10 and 20, which makes 25 from end to end.
    EXPECT_NEAR(spline->Length(), 25.0f, 1e-3f);

    spline->DeleteControlPoint(mid);
    EXPECT_EQ(spline->ControlPointCount(), 4);
    EXPECT_EQ(first->Next()->transform()->localPosition(), Vector3(0, 0, 10));
    // A point of another spline is refused.
    Spline* other = Make({{0, 0, 0}, {1, 0, 0}}, SplineInterpolation::Linear);
    spline->DeleteControlPoint(other->FirstVisibleControlPoint());
    EXPECT_EQ(other->ControlPointCount(), 2);
}

TEST_F(SplineTest, AnInactiveRoadKeepsItsShape) {
    Spline* spline = Make({{0, 0, 0}, {0, 0, 10}}, SplineInterpolation::CatmullRom);
    spline->gameObject()->SetActive(false);
    // Refreshing after the object is switched off makes the spline gather its points while they
    // are inactive.
    spline->Refresh();
    EXPECT_EQ(spline->ControlPointCount(), 2);
    EXPECT_NEAR(spline->Length(), 10.0f, 1e-3f);
}

TEST_F(SplineTest, NearestPointFindsTheFractionOfAPosition) {
    Spline* spline = Make({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, SplineInterpolation::Linear);
    // The nearest point is (0, 0, 4), 0.4 into the first of two segments, hence 0.2. The next
    // position is nearest to (5, 0, 10), halfway along the second, hence 0.75.
    EXPECT_NEAR(spline->GetNearestPointTF({3, 0, 4}), 0.2f, 1e-3f);
    EXPECT_NEAR(spline->GetNearestPointTF({5, 2, 12}), 0.75f, 1e-3f);
}

}  // namespace
