/*
 * Builds a small map by hand, steps the world and compares marker poses with values worked out
 * from the points. Added points and tiles reach the map through its single reference, so the
 * fixture's map must be awake before a test creates any. Expected world positions count from the
 * centre at (100, 100), while anchored positions count from the content's own origin. Steps matter
 * throughout: registration, placing and destruction show only after the frames that carry them
 * out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "vehicles/minimap/MiniMap.h"
#include "vehicles/minimap/MiniMapKuai.h"
#include "vehicles/minimap/MiniMapPoint.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

RectTransform* Rect(const char* name, engine::Transform* parent, Vector3 at = {}) {
    GameObject* g = GameObject::Create(name);
    auto* rect = g->AddComponent<RectTransform>();
    // The parent comes first, so the position given is relative to it.
    if (parent) rect->SetParent(parent, false);
    rect->SetLocalPosition(at);
    return rect;
}

// A map window of 200 x 200 around its centre at (100, 100), its content under a turning pivot.
class MiniMapTest : public vehicles_test::VehicleWorld {
protected:
    MiniMap* minimap = nullptr;
    GameObject* closeButton = nullptr;

    void SetUp() override {
        RectTransform* root = Rect("MiniMap", nullptr, {100, 100, 0});
        RectTransform* center = Rect("center", root);
        RectTransform* map = Rect("map", center);
        closeButton = Rect("Close", root)->gameObject();
        closeButton->AddComponent<engine::Image>();
        auto* button = closeButton->AddComponent<engine::Button>();
        for (auto [name, at] : {std::pair{"top", Vector3(0, 100, 0)}, {"bottom", Vector3(0, -100, 0)},
                                {"left", Vector3(-100, 0, 0)}, {"right", Vector3(100, 0, 0)}})
            Rect(name, root, at);
        GameObject* holder = root->gameObject();
        holder->SetActive(false);  // fields first, as a template sets them
        minimap = holder->AddComponent<MiniMap>();
        minimap->map = map;
        minimap->center = center;
        // Children 0 and 1 are the centre and the close button; 2 to 5 are top, bottom, left and
        // right, the order limits expects. Adding a child earlier in the set-up would shift these.
        for (int i = 2; i < 6; ++i) minimap->limits.emplace_back(root->GetChild(i));
        minimap->closeButton = button;
        // Awake reads closeButton and Start reads limits, so both are filled before the object is
        // activated.
        holder->SetActive(true);
        tw.Step(1);
    }

    MiniMapPoint* Point(const char* name, Vector3 at, float heading = 0,
                        MiniMapPoint::MiniPointType type = MiniMapPoint::MiniPointType::Other) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->transform()->SetEulerAngles({0, heading, 0});
        auto* p = g->AddComponent<MiniMapPoint>();
        // Setting the kind after adding the component is fine, because the map reads it at each
        // placing.
        p->type = type;
        return p;
    }

    static RectTransform* Marker(MiniMapPoint* p) {
        // Null until the map has made the marker, and again after the point is disabled.
        return p->inMiniMapUI ? engine::ComponentCast<RectTransform>(p->inMiniMapUI->transform()) : nullptr;
    }
};

TEST_F(MiniMapTest, APointIsListedOnceAndDisablingRemovesItsMarker) {
    MiniMapPoint* p = Point("Bay", {10, 0, 20});
    tw.Step(1);
    p->SetEnabled(false);
    // Enabling registers the point anew, and the direct call after it repeats the registration,
    // which must leave a single entry.
    p->SetEnabled(true);
    p->OnEnable();
    EXPECT_EQ(minimap->points.size(), 1u);
    ASSERT_NE(Marker(p), nullptr);
    EXPECT_EQ(Marker(p)->gameObject()->name, "Bay");
    EXPECT_EQ(Marker(p)->sizeDelta(), Vector2(32, 32));
    // This reference turns false once the object is destroyed, whereas a plain pointer would
    // dangle.
    engine::Ref<GameObject> marker(Marker(p)->gameObject());
    p->SetEnabled(false);
    tw.Step(1);
    EXPECT_TRUE(minimap->points.empty());
    EXPECT_FALSE(marker);
}

// Markers are placed with the map's scale and offset and turned against their heading; tiles
// lie at the raw ground position below every marker, and go with their object.
TEST_F(MiniMapTest, MarkersUseScaleAndOffsetTilesTheRawGroundPosition) {
    minimap->scale = 2;
    minimap->centeroffset = {5, -5};
    MiniMapPoint* p = Point("Bay", {10, 3, 20}, 90);
    GameObject* tileObject = GameObject::Create("Block");
    tileObject->transform()->SetPosition({30, 0, 40});
    tileObject->transform()->SetEulerAngles({0, 45, 0});
    auto* tile = tileObject->AddComponent<MiniMapKuai>();
    tw.Step(2);
    // 5 + 10 * 2 = 25 and -5 + 20 * 2 = 35; the point's height of 3 plays no part.
    EXPECT_EQ(Marker(p)->anchoredPosition(), Vector2(25, 35));
    // A turn of -90 reads back as 270, and the tile's -45 below as 315.
    EXPECT_NEAR(Marker(p)->localEulerAngles().z, 270.0f, 0.01f);
    auto* image = engine::ComponentCast<RectTransform>(tile->inMiniMapUI->transform());
    // Neither the scale of 2 nor the offset shows here.
    EXPECT_EQ(image->localPosition(), Vector3(30, 40, 0));
    EXPECT_NEAR(image->localEulerAngles().z, 315.0f, 0.01f);
    EXPECT_EQ(image->sizeDelta(), Vector2(130, 130));
    // The tile was added after the marker and still lies first, so it is drawn beneath.
    EXPECT_EQ(image->GetSiblingIndex(), 0);
    EXPECT_EQ(minimap->map->childCount(), 2);
    tile->SetEnabled(false);
    tw.Step(1);
    EXPECT_EQ(minimap->map->childCount(), 1);
}

TEST_F(MiniMapTest, FarMarkersStickToTheWindowOrItsCircle) {
    MiniMapPoint* p = Point("Far", {0, 0, 400});
    MiniMapPoint* hidden = Point("Hidden", {0, 0, 400});
    hidden->alwaysShow = false;
    tw.Step(2);
    EXPECT_NEAR(Marker(p)->position().y, 200.0f, 1e-3f);  // clamped to the top edge
    // Without clamping the marker stands at 100 + 400 = 500, far above the top edge at 200.
    EXPECT_NEAR(Marker(hidden)->position().y, 500.0f, 1e-3f);

    minimap->useRange = true;
    // Start measured this as half of 200 - 0, the world heights of the top and bottom edges.
    EXPECT_NEAR(minimap->range, 100.0f, 1e-3f);
    // The offset (-120, 160) is 200 long and the range 100, so it is halved to (-60, 80) from the
    // centre.
    p->transform()->SetPosition({-120, 0, 160});  // 2 x range away
    tw.Step(1);
    EXPECT_LT(Vector3::Distance(Marker(p)->position(), Vector3(100 - 60, 100 + 80, 0)), 1e-3f);
}

TEST_F(MiniMapTest, OnlyThePlayerScrollsAndTurnsTheMap) {
    minimap->followPlayer = true;
    minimap->isAngleFollowPlayer = true;
    // The bay's position and heading are both non-zero, so a map that followed the wrong kind of
    // point would show it.
    Point("Bay", {30, 0, 40}, 90);
    tw.Step(2);
    EXPECT_EQ(minimap->map->anchoredPosition(), Vector2(0, 0));
    EXPECT_NEAR(minimap->center->localEulerAngles().z, 0.0f, 1e-3f);
    Point("Player", {10, 0, 20}, 30, MiniMapPoint::MiniPointType::Player);
    tw.Step(2);
    // The player's marker at (10, 20) is negated, and the centre takes its heading of 30
    // unchanged.
    EXPECT_EQ(minimap->map->anchoredPosition(), Vector2(-10, -20));
    EXPECT_NEAR(minimap->center->localEulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(MiniMapTest, TheLargeMapPausesWhenAskedAndClosingAlwaysLetsTimeRun) {
    minimap->setTimeScale = true;
    minimap->followPlayer = true;
    engine::PointerEventData press;
    minimap->OnPointerDown(press);
    EXPECT_TRUE(minimap->isOpen);
    // Longer than the half-second tween, so the completion callback has shown the button, stopped
    // following and paused time.
    tw.StepSeconds(0.6);
    auto* own = engine::ComponentCast<RectTransform>(minimap->transform());
    EXPECT_EQ(own->sizeDelta(), Vector2(600, 350));
    EXPECT_EQ(own->anchoredPosition(), Vector2(400, -270));
    EXPECT_TRUE(closeButton->activeSelf());
    EXPECT_FALSE(minimap->followPlayer);
    EXPECT_EQ(TimeManager::scale(), 0.0f);

    minimap->CloseBigMap();
    // No step is needed: closing sets time, button and flags at once, and only the window's pose
    // is tweened.
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_FALSE(closeButton->activeSelf());
    EXPECT_TRUE(minimap->followPlayer && minimap->isAngleFollowPlayer);

    minimap->setTimeScale = false;
    // Starting from 0.5 shows that closing sets 1 instead of restoring an earlier scale, though
    // this map is not asked to pause.
    TimeManager::SetScale(0.5f);
    minimap->CloseBigMap();
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

// A side mission's red reaches the marker that was drawn before it was painted.
TEST_F(MiniMapTest, AMarkerTakesItsPointsColourWhenItChanges) {
    MiniMapPoint* p = Point("Gate", {0, 0, 0});
    // The marker has to exist in white first, or the red would simply be picked up when it is
    // made.
    tw.Step(2);
    EXPECT_EQ(p->inMiniMapUI->color, engine::Color::white());
    p->uiColor = engine::Color(1, 0, 0, 1);
    tw.Step(1);
    EXPECT_EQ(p->inMiniMapUI->color, engine::Color(1, 0, 0, 1));
}

// Markers whose point, map and view stand still are left alone (a level has dozens of bays);
// anything that decides where a marker goes places it again in the next frame.
TEST_F(MiniMapTest, StillMarkersAreLeftAloneAndEveryChangeAroundThemPlacesThemAgain) {
    minimap->followPlayer = true;
    minimap->isAngleFollowPlayer = true;
    // A player at the origin with heading 0 keeps the map unshifted and unturned, so the positions
    // below are easy to predict.
    Point("Player", {0, 0, 0}, 0, MiniMapPoint::MiniPointType::Player);
    MiniMapPoint* bay = Point("Bay", {10, 0, 20}, 90);
    MiniMapPoint* far = Point("Far", {0, 0, 400});
    far->alwaysShow = false;
    // Leaves frames for making the markers, for the player's marker to move the map, and for
    // placing them again after that.
    tw.Step(3);
    const unsigned long long settled = Marker(bay)->changeStamp();
    tw.Step(2);
    EXPECT_EQ(Marker(bay)->changeStamp(), settled) << "a still map sets nothing";

    EXPECT_NEAR(Marker(far)->position().y, 500.0f, 1e-3f);
    // This flag belongs to the point and not to the view, and changing it moves no transform, so
    // the map has to compare it separately.
    far->alwaysShow = true;
    tw.Step(1);
    EXPECT_NEAR(Marker(far)->position().y, 200.0f, 1e-3f) << "kept inside the window once asked";

    // The changes build on one another: after the offset the bay at (-15, 25) with scale 1.5
    // belongs at (-18.5, 31.5). All the places stay inside the window, so clamping never alters
    // the expected position.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"point moved", [&] { bay->transform()->SetPosition({-15, 0, 25}); }},
        {"point turned", [&] { bay->transform()->SetEulerAngles({0, 45, 0}); }},
        {"scale", [&] { minimap->scale = 1.5f; }},
        {"offset", [&] { minimap->centeroffset = {4, -6}; }},
        {"marker moved by hand", [&] { Marker(bay)->SetAnchoredPosition({90, 90}); }},
        {"marker turned by hand", [&] { Marker(bay)->SetLocalEulerAngles({0, 0, 5}); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        tw.Step(1);
        // Read after the change, so one formula serves for all the cases; the two made by hand
        // must be undone by the map.
        const Vector3 world = bay->transform()->position();
        EXPECT_EQ(Marker(bay)->anchoredPosition(),
                  minimap->centeroffset + Vector2(world.x, world.z) * minimap->scale) << what;
        // The marker's angle and the heading should add up to whole turns, as 315 + 45 does.
        // Rounding may leave the rest just under 360, so the distance to the nearer end is
        // checked.
        const float turn = std::fmod(Marker(bay)->localEulerAngles().z + bay->transform()->eulerAngles().y, 360.0f);
        EXPECT_NEAR(std::min(turn, 360.0f - turn), 0.0f, 0.01f) << what;
    }
}

}  // namespace
