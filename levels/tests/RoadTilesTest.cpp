/*
 * Builds roads from the shipped tile templates and checks what the builder records and places. A
 * build draws tiles at random within the budgets for easy, medium and hard ones, sets a start and
 * an end tile around them, and writes names, positions and angles into lists. A rebuild reads
 * those lists instead, and has to give the same road without any random choice. Joints are checked
 * by casting rays down along the middle of the road. Builds depend on the global random state, so
 * tests that compare or repeat roads seed it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Template.h"
#include "engine/testing/TestWorld.h"
#include "levels/LevelsTypes.h"
#include "levels/roadtiles/RoadMapCreator.h"
#include "levels/weather/SceneChanger.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The serialization types are registered before the load, since a template is turned into objects
// through them. Tests also call this directly, so it does not rely on the fixture for that step.
std::shared_ptr<engine::Template> Tile(const std::string& path) {
    engine::RegisterSerializeTypes();
    return engine::Resources::Load<engine::Template>(path);
}

class RoadTiles : public ::testing::Test {
protected:
    void SetUp() override {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        engine::RegisterPhysicsTypes(types);
        RegisterCoreTypes(types);
        RegisterLevelsTypes(types);
    }
    // The shipped tile set: one easy, one medium and two hard-only tiles.
    RoadMapCreator* Builder(int easy, int medium, int hard) {
        GameObject* g = GameObject::Create("Road");
        // The object stays inactive until all the fields are filled, so that the component does
        // not wake up half configured. With autoCreat off, a road appears only when a test asks
        // for one.
        g->SetActive(false);
        auto* b = g->AddComponent<RoadMapCreator>();
        b->autoCreat = false;
        b->maps = {Tile("RoadTiles/Road_Straight"), Tile("RoadTiles/Road_Curve"),
                   Tile("RoadTiles/Road_NarrowStraight"), Tile("RoadTiles/Road_NarrowCurve")};
        b->startMap = Tile("RoadTiles/Road_Start");
        b->endMap = Tile("RoadTiles/Road_End");
        b->easyCount = easy;
        b->mediumCount = medium;
        b->hardCount = hard;
        g->SetActive(true);
        return b;
    }
    // Rounding absorbs small float errors in a tile's position. A cell is 130 units wide, so a
    // tile at z 129.99 still counts as cell (0, 1).
    static Vector2 CellOf(const Map* tile) {
        Vector3 p = tile->transform()->position();
        return {std::round(p.x / RoadMapCreator::kTileSize), std::round(p.z / RoadMapCreator::kTileSize)};
    }
    static Vector3 World(Vector2 cell) { return RoadMapCreator::CellPosition(cell); }
    // The ray starts 5 units above the point and reaches 5 below it. Only the first hit counts,
    // and it must belong to a tile, so another collider in the way is reported as a gap.
    static bool RoadBelow(const Vector3& at) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(at + Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 10)) return false;
        return hit.collider && hit.collider->GetComponentInParent<Map>() != nullptr;
    }
    // Casts down along the road's middle line through every tile, from the start tile's middle
    // to the end tile's, and across every joint; returns the places where nothing was hit.
    static std::vector<std::string> Gaps(const RoadMapCreator& b) {
        std::vector<Vector2> cells;
        for (const auto& tile : b.loadmap) cells.push_back(CellOf(tile.get()));
        std::vector<std::string> gaps;
        auto probe = [&gaps](const Vector3& at, const std::string& where) {
            if (!RoadBelow(at)) gaps.push_back(where + " at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")");
        };
        for (size_t i = 0; i < cells.size(); ++i) {
            const Vector3 centre = World(cells[i]);
            // Where the road crosses into and out of this tile (its middle for the two ends).
            Vector3 in = i == 0 ? centre : (centre + World(cells[i - 1])) * 0.5f;
            Vector3 out = i + 1 == cells.size() ? centre : (centre + World(cells[i + 1])) * 0.5f;
            // Entry and exit directions are compared from the tile's centre. On a straight tile
            // they are opposite, with a dot product of -1; on a curve they are at right angles,
            // giving 0. The two end tiles are left out because one of their points is the centre
            // itself, which has no direction.
            const bool turns = i > 0 && i + 1 < cells.size() &&
                               std::fabs(Vector3::Dot((in - centre).normalized(), (out - centre).normalized())) < 0.5f;
            // Seventeen samples include both edges, so a joint is probed from the tile on either
            // side of it.
            for (int k = 0; k <= 16; ++k) {
                const float t = static_cast<float>(k) / 16;
                Vector3 at;
                if (turns) {  // a quarter circle about the corner the two edges share
                    // With the centre at (0, 0), the entry at (0, -65) and the exit at (65, 0) in
                    // x and z, the corner is (65, -65). Step 0 then gives the entry, step 16 the
                    // exit, and step 8 about (19, -19).
                    Vector3 corner = in + out - centre;
                    Vector3 a = in - corner, c = out - corner;
                    float angle = t * 3.14159265f / 2;
                    at = corner + a * std::cos(angle) + c * std::sin(angle);
                } else {
                    at = in + (out - in) * t;
                }
                probe(at, "tile " + std::to_string(i) + " " + std::to_string(k) + "/16");
            }
        }
        return gaps;
    }
    // Skips the start and end tiles, which the budgets do not cover. Writing the limit as i + 1
    // keeps an empty list from wrapping below zero.
    static int CountClass(const RoadMapCreator& b, bool Map::*flag) {
        int n = 0;
        for (size_t i = 1; i + 1 < b.loadmap.size(); ++i) n += (b.loadmap[i].get()->*flag) ? 1 : 0;
        return n;
    }

    engine::TestWorld tw;
};

TEST_F(RoadTiles, ABuildKeepsToTheClassBudgetsAndItsTilesJoinWithoutGaps) {
    // Several seeds give different roads, so the budgets and joints are not judged on one lucky
    // layout.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        RoadMapCreator* b = Builder(3, 2, 0);
        b->CrearWorld();
        // The new tiles need a step before the rays of the gap check are cast against them.
        tw.Step(1);
        EXPECT_EQ(b->mapsName.size(), 5u);
        EXPECT_EQ(b->loadmap.size(), 7u);  // start and end around them
        EXPECT_LE(CountClass(*b, &Map::easy), 3);
        EXPECT_LE(CountClass(*b, &Map::medium), 2);
        EXPECT_EQ(CountClass(*b, &Map::hard), 0);
        // 65 belongs to a budget of three easy and two medium tiles; an empty budget gives 0.
        EXPECT_EQ(b->BestTime, 65.0f);
        EXPECT_EQ(Gaps(*b), std::vector<std::string>{});
        // Destruction takes effect with the following step. A road left standing at the same place
        // could hide gaps in the next seed's road.
        engine::Destroy(b->gameObject());
        tw.Step(1);
    }
}

TEST_F(RoadTiles, TheRecordedRoadIsRebuiltTheSameEveryTime) {
    engine::Random::InitState(11);
    RoadMapCreator* first = Builder(4, 3, 0);
    first->CrearWorld();
    // The first build has used up random numbers, so the seed has to be set again for the second
    // one to draw the same tiles.
    engine::Random::InitState(11);
    RoadMapCreator* second = Builder(4, 3, 0);
    second->CrearWorld();
    EXPECT_EQ(first->mapsName, second->mapsName);
    EXPECT_EQ(first->mapsPosition, second->mapsPosition);
    EXPECT_EQ(first->mapsAnlge, second->mapsAnlge);

    // The level keeps the lists; every start rebuilds exactly that road.
    auto poses = [](RoadMapCreator* b) {
        std::vector<std::string> out;
        for (engine::Transform* child : b->transform()->children()) {
            Vector3 p = child->position(), e = child->eulerAngles();
            std::string name = child->gameObject()->name;
            name = name.substr(0, name.find("(Clone)"));  // a build names its tiles, a rebuild leaves the clone's name
            // Coordinates are rounded to whole units, and an angle that rounds to 360 becomes 0,
            // so equal poses give equal text. The list keeps the order of the children, which
            // makes that order part of the comparison.
            out.push_back(name + " " + std::to_string(std::lround(p.x)) + "," +
                          std::to_string(std::lround(p.z)) + "," + std::to_string(std::lround(e.y) % 360));
        }
        return out;
    };
    const std::vector<std::string> built = poses(first);
    for (int i = 0; i < 2; ++i) {
        // All budgets are zero and the seed is not reset, so the tiles can come only from the
        // copied lists. The start and end poses are stored apart from the lists and must be copied
        // too.
        RoadMapCreator* again = Builder(0, 0, 0);
        again->mapsName = first->mapsName;
        again->mapsPosition = first->mapsPosition;
        again->mapsAnlge = first->mapsAnlge;
        again->startMapPosition = first->startMapPosition;
        again->startMapAngle = first->startMapAngle;
        again->endMapPosition = first->endMapPosition;
        again->endMapAngle = first->endMapAngle;
        again->CreatLevel();
        std::vector<std::string> rebuilt = poses(again);
        EXPECT_EQ(rebuilt, built);
        engine::Destroy(again->gameObject());
    }
}

TEST_F(RoadTiles, EdgeBuildsEmptyBudgetsDoubledNamesAndTheSkyOfTheLevel) {
    // With nothing to place between them, only the start and end tiles remain, and the end turns
    // by 180 degrees to face back.
    RoadMapCreator* empty = Builder(0, 0, 0);
    empty->CrearWorld();
    EXPECT_TRUE(empty->mapsName.empty());
    ASSERT_EQ(empty->loadmap.size(), 2u);
    EXPECT_EQ(empty->endMapPosition, Vector3(0, 0, 130));  // one cell past the start, northwards
    EXPECT_EQ(std::lround(empty->endMapAngle.y) % 360, 180);
    EXPECT_EQ(empty->BestTime, 0.0f);

    // A tile without a class is never held back by the budgets.
    auto plain = engine::Template::FromJson(
        {{"name", "Plain"}, {"components", {{{"type", "Map"}, {"outMapVec", {0, 1}}}}}}, "Plain");
    RoadMapCreator* free = Builder(0, 0, 0);
    free->maps.push_back(plain);
    free->CrearWorld();
    // All budgets are zero here as well, so the length shows that they do not limit a tile without
    // a class. The shipped tiles do have classes and stay out of the road.
    EXPECT_GT(free->mapsName.size(), 100u);
    for (const std::string& name : free->mapsName) EXPECT_EQ(name, "Plain");

    RoadMapCreator* twice = Builder(0, 0, 0);
    auto copy = engine::Template::FromJson(Tile("RoadTiles/Road_Straight")->root, "Road_Straight");
    twice->maps.push_back(copy);
    // One recorded entry meets two templates of the same name in the tile set, and the rebuild
    // places both of them.
    twice->mapsName = {"Road_Straight"};
    twice->mapsPosition = {{0, 0, 130}};
    twice->mapsAnlge = {{0, 0, 0}};
    twice->CreatLevel();
    int straight = 0;
    for (engine::Transform* child : twice->transform()->children())
        straight += child->gameObject()->name.rfind("Road_Straight", 0) == 0;
    EXPECT_EQ(straight, 2);

    auto* changer = GameObject::Create("Weather")->AddComponent<SceneChanger>();
    auto sky = std::make_shared<engine::Material>();
    // The sky must be set before the step, because the builder's weather changes the exposure of
    // the material that is current at that time.
    engine::RenderSettings::Current().skybox = sky;
    RoadMapCreator* snowy = Builder(0, 0, 0);
    snowy->weather = 1;
    tw.Step(1);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 1.15f);
    (void)changer;
}

}  // namespace
