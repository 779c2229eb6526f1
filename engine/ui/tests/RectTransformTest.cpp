/*
 * Checks the arithmetic that links anchors, pivot, size delta and anchored position to a rect's
 * local bounds and place. Children are made under a 400 x 300 parent, changed through one set of
 * properties, then read back through the others and through world corners. Later cases resize,
 * scale or swap the parent to see which values stay and which are worked out again. The tests step
 * no frames, so a getter has to be right as soon as a setter returns.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// The x and y expected here are the lower-left corner measured from the rect's own pivot, not from
// the parent.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

class RectTransformTest : public UiTest {
protected:
    // A 400 x 300 parent with its pivot in the middle: its rect spans (-200, -150) to (200, 150).
    RectTransform* parent = MakeRect("parent", nullptr, {400, 300});
};

TEST_F(RectTransformTest, RectAndPositionFollowAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;
        Vector2 localPosition;
    };
    const std::vector<Case> cases = {
        {"centred point", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {0, 0, 100, 50}, {-195, -145}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {-50, -50, 50, 50}, {190, 140}},
        {"stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -10}, {0, 0}, {-190, -145, 380, 290}, {0, 0}},
        {"top strip hanging from its top", {0, 1}, {1, 1}, {.5f, 1}, {0, 40}, {0, 0}, {-200, -40, 400, 40}, {0, 150}},
        {"left column, pivot left", {0, 0}, {0, 1}, {0, .5f}, {80, -20}, {12, 0}, {0, -140, 80, 280}, {-188, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeRect(c.what, parent);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        // Size delta and anchored position are both relative to the anchors, so they are set after
        // them.
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        // The size is the anchored span plus the size delta, and the origin is minus pivot times
        // size. For the left column the height is 300 - 20 = 280 and y is -0.5 * 280 = -140.
        ExpectRect(rt->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        // The anchored position counts from the anchor point: at the bottom-left corner, -200 + 5
        // = -195 and -150 + 5 = -145.
        EXPECT_FLOAT_EQ(rt->localPosition().x, c.localPosition.x);
        EXPECT_FLOAT_EQ(rt->localPosition().y, c.localPosition.y);
    }
}

TEST_F(RectTransformTest, NestedStretchedRectsFollowTheirParentAndKeepAnchoredPositions) {
    RectTransform* panel = MakeRect("panel", parent);
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-40, -40});  // 20 px margin all round
    RectTransform* strip = MakeRect("strip", panel);
    strip->SetAnchorMin({0, 1});
    strip->SetAnchorMax({1, 1});
    strip->SetPivot({0, 1});
    strip->SetSizeDelta({0, 30});
    strip->SetAnchoredPosition({5, -5});

    // Resized after the children are set up, with nothing applied to them again; their rects must
    // follow through two levels.
    parent->SetSizeDelta({600, 500});

    // 600 - 40 = 560 wide and 500 - 40 = 460 high, centred on the pivot. The strip stretches in
    // width alone and keeps its height of 30.
    ExpectRect(panel->rect(), -280, -230, 560, 460);
    ExpectRect(strip->rect(), 0, -30, 560, 30);
    EXPECT_EQ(strip->anchoredPosition(), Vector2(5, -5));
    // The strip's top-left corner is 5 px in and 5 px down from the panel's.
    auto corners = strip->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].x, -280 + 5);
    EXPECT_FLOAT_EQ(corners[1].y, 230 - 5);
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsAgreeWithSizeDelta) {
    RectTransform* rt = MakeRect("child", parent);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // The offsets move the lower-left corner in by (10, 20) and the upper-right in by (30, 40),
    // leaving 400 - 40 by 300 - 60.
    ExpectRect(rt->rect(), -180, -120, 360, 240);
    // The size delta is offsetMax minus offsetMin. With a centred pivot the anchored position is
    // their average, (10 - 30) / 2 = -10.
    EXPECT_EQ(rt->sizeDelta(), Vector2(-40, -60));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    // The anchors still span the parent's 400, so a width of 100 needs a delta of 100 - 400 =
    // -300.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -300);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    // Both vertical anchors are moved to the chosen edge, so the height no longer stretches with
    // the parent.
    EXPECT_EQ(rt->anchorMin().y, 1.0f);
    EXPECT_EQ(rt->anchorMax().y, 1.0f);
    auto corners = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 150 - 10);  // top edge 10 below the parent's top
    EXPECT_FLOAT_EQ(corners[0].y, 150 - 60);
}

TEST_F(RectTransformTest, WorldCornersCarryTheParentsPlaceAndScale) {
    parent->SetLocalPosition({640, 360, 0});
    parent->SetLocalScale({2, 2, 1});
    RectTransform* rt = MakeRect("child", parent, {50, 20});
    rt->SetAnchoredPosition({10, 0});
    auto c = rt->GetWorldCorners();
    // In the parent's space the child runs from 10 - 25 = -15 to 35. Doubled and moved by 640,
    // that is 610 to 710.
    EXPECT_FLOAT_EQ(c[0].x, 640 + 2 * (10 - 25));
    EXPECT_FLOAT_EQ(c[0].y, 360 - 2 * 10);
    EXPECT_FLOAT_EQ(c[2].x, 640 + 2 * (10 + 25));
    EXPECT_FLOAT_EQ(c[2].y, 360 + 2 * 10);
}

TEST_F(RectTransformTest, ReplacingThePlainTransformKeepsPoseParentAndChildren) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* g = GameObject::Create("g");
    g->transform()->SetParent(holder->transform(), false);
    g->transform()->SetLocalPosition({30, 40, 5});
    GameObject* kid = GameObject::Create("kid");
    kid->transform()->SetParent(g->transform(), false);

    // Adding the component by name swaps out the object's transform. Code must fetch transform()
    // again afterwards, as a pointer taken earlier refers to the replaced one.
    auto* rt = dynamic_cast<RectTransform*>(g->AddComponent("RectTransform"));
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(g->transform(), rt);
    EXPECT_EQ(rt->parent(), holder->transform());
    // The child has to be pointed at the new transform as well, or it would keep a parent that is
    // no longer in use.
    EXPECT_EQ(kid->transform()->parent(), rt);
    EXPECT_EQ(rt->localPosition(), Vector3(30, 40, 5));
    // Under a plain transform the parent rect is a point, so the anchored position is the position.
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(30, 40, 5));
}

TEST_F(RectTransformTest, AUiComponentAddedInCodeBringsItsRect) {
    GameObject* g = GameObject::Create("label");
    g->transform()->SetParent(parent, false);
    // The object starts with a plain transform; adding the Image replaces it with a rect of the
    // default 100 x 100.
    auto* image = g->AddComponent<Image>();
    ASSERT_NE(image->rectTransform(), nullptr);
    EXPECT_EQ(g->transform(), image->rectTransform());
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(100, 100));
}

TEST_F(RectTransformTest, MovingAndReparentingKeepTheRightThing) {
    RectTransform* other = MakeRect("other", nullptr, {200, 100});
    other->SetLocalPosition({1000, 0, 0});
    RectTransform* rt = MakeRect("child", parent, {10, 10});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({15, 25});

    // Re-parented as UI usually is: same anchored position in the new parent.
    rt->SetParent(other, false);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(15, 25));
    // The new parent's lower-left corner is at (1000 - 100, -50), so the same offset of (15, 25)
    // now lands at (915, -25).
    EXPECT_EQ(rt->position(), Vector3(1000 - 100 + 15, -50 + 25, 0));

    // Keeping the world position instead: the anchored position is worked out again.
    Vector3 world = rt->position();
    rt->SetParent(parent, true);
    EXPECT_EQ(rt->position(), world);
    // The parent's lower-left anchor is at (-200, -150), so keeping the world point (915, -25)
    // takes an anchored position of (1115, 125).
    EXPECT_EQ(rt->anchoredPosition(), Vector2(world.x + 200, world.y + 150));

    // Setting the position directly moves the rect; the anchored position follows.
    rt->SetLocalPosition({0, 0, 0});
    // The parent's centre lies (200, 150) from the anchor in its lower-left corner.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 150));
}

}  // namespace
