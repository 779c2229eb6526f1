#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/tests/ResourceFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A world started over a folder holding the table names its layers before the first template.
TEST(TagsAndLayers, AWorldStartsWithTheTableOfItsResourceFolder) {
    engine::testing::ResourceFolder folder;
    folder.Write("TagsAndLayers.json", R"({
      "tags": ["Untagged", "Player", "Car Collider", 7],
      "layers": [ { "name": "Default", "index": 0 }, { "name": "Vehicle", "index": 8 },
                  { "name": "NpcCar", "index": 18 }, { "name": "Far", "index": 40 },
                  { "name": "Vehicle", "index": 9 }, { "index": 3 } ],
      "sortingLayers": [ { "name": "Default", "id": 0 }, { "name": "New Layer", "id": 637762035 } ] })");
    folder.Write("Car.json", R"({ "name": "Car", "layer": "NpcCar" })");
    {
        TestWorld tw(folder.root());
        EXPECT_EQ(LayerNames::NameToLayer("NpcCar"), 18);
        EXPECT_EQ(LayerNames::NameToLayer("Vehicle"), 8);
        EXPECT_EQ(LayerNames::LayerToName(9), "");    // a name given twice keeps its first layer
        EXPECT_EQ(LayerNames::NameToLayer("UI"), 5);  // built-in names the file leaves out stay
        EXPECT_EQ(TagsAndLayers::tags(), (std::vector<std::string>{"Untagged", "Player", "Car Collider"}));
        ASSERT_EQ(TagsAndLayers::sortingLayers().size(), 2u);
        EXPECT_EQ(TagsAndLayers::sortingLayers()[1].name, "New Layer");
        EXPECT_EQ(TagsAndLayers::sortingLayers()[1].id, 637762035);
        for (const char* bad : {"tags[3]", "'Vehicle' already names layer 8", "layers[5]", "outside 0-31"})
            EXPECT_TRUE(tw.log().Contains(LogLevel::Error, bad)) << bad;

        GameObject* car = InstantiatePath("Car");
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->layer, 18);
    }
    // The next world over a folder without a table is back to the built-in names.
    engine::testing::ResourceFolder bare;
    TestWorld tw(bare.root());
    EXPECT_EQ(LayerNames::NameToLayer("NpcCar"), -1);
    EXPECT_EQ(LayerNames::NameToLayer("Water"), 4);
    EXPECT_TRUE(TagsAndLayers::tags().empty());
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

TEST(TagsAndLayers, AMalformedTableKeepsTheBuiltInNames) {
    engine::testing::ResourceFolder folder;
    folder.Write("TagsAndLayers.json", R"({ "layers": [ { "name": "NpcCar", "index": 18 } )");
    TestWorld tw(folder.root());
    EXPECT_EQ(LayerNames::NameToLayer("NpcCar"), -1);
    EXPECT_EQ(LayerNames::NameToLayer("Default"), 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "TagsAndLayers"));
}



// A layer that collides only with some layers ignores every other one, itself included, in each
// new world's physics; a bad rule or name is logged and left out.
TEST(TagsAndLayers, LayerCollisionRulesReachEveryNewWorldsPhysics) {
    engine::testing::ResourceFolder folder;
    folder.Write("TagsAndLayers.json", R"({
      "layers": [ { "name": "Zone", "index": 13 }, { "name": "Spawn", "index": 17 }, { "name": "Npc", "index": 18 } ],
      "layerCollisions": [ { "layer": "Zone", "collidesOnlyWith": ["Spawn", "Npc", "Nowhere"] },
                           { "layer": "Nowhere", "collidesOnlyWith": [] }, 5 ] })");
    TestWorld tw(folder.root());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 17));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(18, 13));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 0));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 13));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 17));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "no layer \"Nowhere\""));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "layerCollisions[1]"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "layerCollisions[2]"));
}

}  // namespace
