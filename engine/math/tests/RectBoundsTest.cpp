/*
 * Checks the edge rules of Rect and Bounds on small cases that can be worked by hand. Rect is
 * half-open: its max edges lie outside and rects that merely touch do not overlap. Bounds is
 * closed: its faces count as inside and touching boxes intersect. A change to either comparison
 * shows up here as a flipped boundary case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/tests/MathExpect.h"

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;

TEST(RectTest, ContainsIncludesMinEdgeOnly) {
    const Rect r(10, 20, 30, 40);
    struct Case { Vector2 p; bool inside; };
    const std::vector<Case> cases = {
        {{10, 20}, true}, {{25, 40}, true}, {{40, 40}, false}, {{25, 60}, false}, {{9.9f, 30}, false}, {{39.9f, 59.9f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;

    // Runs from 40 down to 10 in x and from 60 down to 20 in y, so the plain test rejects even the
    // middle; passing true makes negative sizes count.
    const Rect flipped(40, 60, -30, -40);  // same area described from the max corner
    EXPECT_FALSE(flipped.Contains({25, 40}));
    EXPECT_TRUE(flipped.Contains({25, 40}, true));
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect r(10, 20, 30, 40);
    // Moving one edge changes the size, not the far edge: 10..40 becomes 0..40, so the width grows
    // from 30 to 40.
    r.SetXMin(0);
    EXPECT_EQ(r.xMax(), 40);
    EXPECT_EQ(r.width, 40);
    r.SetYMax(100);
    EXPECT_EQ(r.yMin(), 20);
    EXPECT_EQ(r.height, 80);
    // Recentring keeps the size, so min is the centre minus half of 40 by 80.
    r.SetCenter({0, 0});
    EXPECT_EQ(r.size(), Vector2(40, 80));
    EXPECT_EQ(r.min(), Vector2(-20, -40));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps({5, 5, 10, 10}));
    EXPECT_FALSE(a.Overlaps({10, 0, 5, 5}));  // touching edge
    EXPECT_TRUE(a.Overlaps({2, 2, 1, 1}));    // inside
    // The negative width spans x 5 to 15, which shares 5 to 10 with a, yet it counts only when the
    // last argument is true.
    EXPECT_FALSE(a.Overlaps({15, 5, -10, 2}));
    EXPECT_TRUE(a.Overlaps({15, 5, -10, 2}, true));
}

TEST(RectTest, NormalizedCoordinatesRoundTripAndClamp) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 0.25f}), Vector2(25, 30));
    EXPECT_EQ(Rect::PointToNormalized(r, {25, 30}), Vector2(0.5f, 0.25f));
    // Both directions clamp to the rect: (2, -1) is treated as (1, 0), which is the corner (40,
    // 20).
    EXPECT_EQ(Rect::NormalizedToPoint(r, {2, -1}), Vector2(40, 20));
    EXPECT_EQ(Rect::PointToNormalized(r, {0, 1000}), Vector2(0, 1));
}

TEST(BoundsTest, SizeMinMaxAndGrowth) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));

    b.Encapsulate(Vector3(-2, 1, 1));
    EXPECT_EQ(b.min(), Vector3(-2, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    // This box spans 9 to 11 in x and -1 to 1 in y and z, so it moves max.x and also pulls min.y
    // and min.z down to -1.
    b.Encapsulate(Bounds({10, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(b.max(), Vector3(11, 4, 6));
    EXPECT_EQ(b.min(), Vector3(-2, -1, -1));

    Bounds e({0, 0, 0}, {2, 2, 2});
    // The amount is added to the whole size, half on each side: 2 becomes 3, not 4.
    e.Expand(1);
    EXPECT_EQ(e.size(), Vector3(3, 3, 3));
    e.SetMinMax({1, 1, 1}, {3, 5, 7});
    EXPECT_EQ(e.center, Vector3(2, 3, 4));
}

TEST(BoundsTest, ContainsIntersectsAndDistance) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
    // The nearest point of the box is (1, 1, 0), leaving offsets of 3 and 4.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 9 + 16);
    EXPECT_EQ(b.SqrDistance({0.5f, 0, 0}), 0);
}

// The distance is the multiple of the direction at which the ray enters, so it is a length only
// for unit directions. In the last case x enters the box at 4 and so does z (5 + 4 = 9), giving 4
// although the path covered is longer.
TEST(BoundsTest, IntersectRayReportsEntryDistance) {
    const Bounds b({0, 0, 10}, {2, 2, 2});
    struct Case { Vector3 origin, direction; bool hit; float distance; };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 1}, true, 9},
        {{0, 0, 0}, {0, 0, 2}, true, 4.5f},       // in units of the direction's length
        {{0, 0, 10}, {1, 0, 0}, true, 0},         // starts inside
        {{0, 0, 0}, {0, 0, -1}, false, 0},        // box behind
        {{5, 0, 0}, {0, 0, 1}, false, 0},         // parallel, outside the x band
        {{1, 0, 0}, {0, 0, 1}, true, 9},          // grazing a face
        {{-5, 0, 5}, {1, 0, 1}, true, 4},
    };
    for (const Case& c : cases) {
        float distance = -1;
        EXPECT_EQ(b.IntersectRay(c.origin, c.direction, distance), c.hit) << engine::testing::Show(c.origin);
        // The distance is checked for hits only; a miss promises nothing about its value.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << engine::testing::Show(c.origin);
        }
    }
}
