/*
 * Builds small terrains, colliders and a camera in code and checks three editor tools against
 * them: one that converts between world and height grid and writes heights, one that lists what a
 * terrain holds, and one that renders its surroundings into a cubemap. The fixture registers the
 * component types and owns the test world. A helper returns a height tool bound to a flat terrain,
 * whose numbers the grid checks rely on. Within a test the steps share one object and build on
 * each other, so reordering them changes the expected values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "tools/render/RenderSkyboxCubemap.h"
#include "tools/terrain/TerrainDataViewer.h"
#include "tools/terrain/TerrainPlaneSetter.h"

using engine::Color;
using engine::CubemapFace;
using engine::GameObject;
using engine::TextureFormat;
using engine::Vector3;
using Mode = TerrainPlaneSetter::TerrainSetterMode;

namespace {

// gtest builds a new fixture for each test, so the terrain pointer starts out null again and is
// set only in tests that call Setter().
class TerrainAndReflectionTools : public ::testing::Test {
protected:
    // The registry is global while this constructor runs once per test, so the three registration
    // calls have to tolerate being repeated in one process.
    TerrainAndReflectionTools() {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
    }

    // A terrain at (100, 0, 200) over 1000 x 600 x 1000 with 513 samples a side, flat at 0.5.
    TerrainPlaneSetter* Setter() {
        // The data is complete before the component sees it: resolution first, then size, then a
        // 513 x 513 block of heights that matches that resolution. Heights are fractions of the
        // size's y, so 0.5 stands for 0.5 * 600 = 300 world units.
        auto data = std::make_shared<engine::TerrainData>();
        data->SetHeightmapResolution(513);
        data->SetSize(Vector3(1000, 600, 1000));
        data->SetHeights(0, 0, std::vector<std::vector<float>>(513, std::vector<float>(513, 0.5f)));
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition(Vector3(100, 0, 200));
        terrain = ground->AddComponent<engine::Terrain>();
        terrain->terrainData = data;
        auto* setter = ground->AddComponent<TerrainPlaneSetter>();
        setter->targetTerrain = terrain;
        // The grid step is worked out from the terrain, so this has to follow the assignment of
        // targetTerrain.
        setter->FreshUnit();
        return setter;
    }

    engine::TestWorld tw;
    engine::Terrain* terrain = nullptr;
};

TEST_F(TerrainAndReflectionTools, GridConversionsAndHeightWrites) {
    TerrainPlaneSetter* setter = Setter();
    // The step is the size over the resolution, not over the resolution - 1.
    EXPECT_FLOAT_EQ(setter->targetUnit.x, 1000.0f / 513.0f);
    // The y unit is the full height range, not a step: dividing a world height by it gives the
    // stored fraction.
    EXPECT_FLOAT_EQ(setter->targetUnit.y, 600.0f);
    EXPECT_FLOAT_EQ(setter->targetUnit.z, 1000.0f / 513.0f);

    // This replaces the derived step by hand. Another FreshUnit call would undo it and break the
    // numbers below.
    setter->targetUnit = Vector3(2, 600, 2);  // round numbers from here on
    // Halves go to the even sample: 5 / 2 = 2.5 -> 2, 7 / 2 = 3.5 -> 4.
    const Vector3 g = setter->WorldToTerrainPostion(Vector3(105, 300, 207));
    EXPECT_EQ(g, Vector3(2, 0.5f, 4));
    // The way back for column 3, row 1: 100 + 3 * 2 = 106, stored height 0.5 * 600 = 300, 200 + 1
    // * 2 = 202.
    EXPECT_EQ(setter->TerrainToWorldPosition(3, 1), Vector3(106, 300, 202));

    // One attempted write and the height expected to remain, which differs from the requested one
    // when the mode refuses the write.
    struct Write {
        const char* what;
        Vector3 world;
        Mode mode;
        float after;  // sample (10, 10) afterwards
    };
    // The rows run in order on the same sample, so each starts from the height the previous one
    // left. World y 60 is 0.1 and 540 is 0.9. The first two rows leave 0.5 alone, the third raises
    // it to 0.9, the fourth lowers it to 0.1, the fifth sets it back to 0.5, and the unknown mode
    // then fails to write its 0.1.
    const Write writes[] = {
        {"raise only, below the ground", Vector3(120, 60, 220), Mode::OnlyIncreaseHeight, 0.5f},
        {"lower only, above the ground", Vector3(120, 540, 220), Mode::OnlyDecreaseHeigh, 0.5f},
        {"raise only, above the ground", Vector3(120, 540, 220), Mode::OnlyIncreaseHeight, 0.9f},
        {"lower only, below", Vector3(120, 60, 220), Mode::OnlyDecreaseHeigh, 0.1f},
        {"always", Vector3(120, 300, 220), Mode::TargetHeight, 0.5f},
        {"unknown mode", Vector3(120, 60, 220), static_cast<Mode>(7), 0.5f},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        // The returned y is the requested fraction, even when the mode refused to store it. The
        // column is (120 - 100) / 2 = 10, and the row likewise.
        EXPECT_EQ(setter->SetTerrainHeight(w.world, w.mode), Vector3(10, w.world.y / 600.0f, 10));
        EXPECT_NEAR(setter->GetTerrainHeight(10, 10), w.after, 1e-6);
    }
    // Off the grid nothing is written, and the grid position still comes back.
    EXPECT_EQ(setter->SetTerrainHeight(Vector3(90, 0, 200), Mode::TargetHeight), Vector3(-5, 0, 0));
    // (1126 - 100) / 2 = 513 is one past the last column, 512.
    EXPECT_EQ(setter->SetTerrainHeight(Vector3(100 + 2 * 513, 0, 200), Mode::TargetHeight),
              Vector3(513, 0, 0));
    // Both refused writes asked for height 0. Had they been clamped to the grid instead, samples
    // (0, 0) and (512, 0) would now read 0.
    EXPECT_NEAR(setter->GetTerrainHeight(0, 0), 0.5f, 1e-6);
    EXPECT_NEAR(setter->GetTerrainHeight(512, 0), 0.5f, 1e-6);
    // The second argument is the count of samples, so valid indices run from 0 to 512.
    EXPECT_FALSE(TerrainPlaneSetter::IsAvailableIndex(513, 513));
    EXPECT_TRUE(TerrainPlaneSetter::IsAvailableIndex(0, 513));
    EXPECT_FALSE(TerrainPlaneSetter::IsAvailableIndex(-1, 513));

    // The test action writes under the test object with the chosen mode.
    GameObject* probe = GameObject::Create("Probe");
    // This spot is column 2, row 2 with fraction 120 / 600 = 0.2. Raising only refuses it, since
    // 0.5 is higher; the unconditional mode then stores it.
    probe->transform()->SetPosition(Vector3(104, 120, 204));
    setter->testTransform = probe->transform();
    setter->setterMode = Mode::OnlyIncreaseHeight;
    setter->SetToTestHeight();
    EXPECT_NEAR(setter->GetTerrainHeight(2, 2), 0.5f, 1e-6);
    setter->setterMode = Mode::TargetHeight;
    setter->SetToTestHeight();
    EXPECT_NEAR(setter->GetTerrainHeight(2, 2), 0.2f, 1e-6);
}

TEST_F(TerrainAndReflectionTools, ShadeColliderAcceptsItselfAndWhatLiesUnderIt) {
    TerrainPlaneSetter* setter = Setter();
    GameObject* shade = GameObject::Create("Shade");
    auto* own = shade->AddComponent<engine::BoxCollider>();
    GameObject* part = GameObject::Create("Part");
    // The parent link alone makes the part's collider acceptable. The other object is a root with
    // no tie to the shade.
    part->transform()->SetParent(shade->transform());
    auto* below = part->AddComponent<engine::BoxCollider>();
    auto* other = GameObject::Create("Other")->AddComponent<engine::BoxCollider>();
    setter->targetShadeCollider = own;
    engine::RaycastHit hit;
    for (auto [collider, accepted] : {std::pair{static_cast<engine::Collider*>(own), true},
                                      {below, true},
                                      {other, false},
                                      {nullptr, false}}) {
        // The same hit is reused and only its collider changes. The last row leaves it null, which
        // must be refused and not followed.
        hit.collider = collider;
        EXPECT_EQ(setter->IsAvailableCollider(hit), accepted);
    }
}

TEST_F(TerrainAndReflectionTools, ListingOfTreesTexturesAndDetails) {
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize(Vector3(200, 30, 400));
    auto pine = engine::Template::FromJson(engine::Json::object(), "Pine");
    auto oak = engine::Template::FromJson(engine::Json::object(), "Oak");
    auto bush = engine::Template::FromJson(engine::Json::object(), "Bush");
    auto grass = std::make_shared<engine::Texture2D>(2, 2);
    auto sand = std::make_shared<engine::Texture2D>(2, 2);
    // Pine is entered twice on purpose: the template list keeps one entry per prototype index,
    // duplicates included, so that an index still finds its template.
    data->treePrototypes = {{pine}, {oak}, {pine}};
    data->splatPrototypes = {{sand}, {grass}};
    // Bush and grass each occur in two entries, yet the detail lists below hold each of them once.
    data->detailPrototypes = {{bush, nullptr, true}, {nullptr, grass, false}, {bush, grass, true}};
    engine::TreeInstance tree;
    // Tree positions are fractions of the terrain size: 0.5 * 200 = 100 across and 0.25 * 400 =
    // 100 deep.
    tree.position = Vector3(0.5f, 0, 0.25f);
    tree.prototypeIndex = 2;
    tree.rotation = 1.5f;
    tree.widthScale = 2;
    engine::TreeInstance other = tree;
    other.prototypeIndex = 0;
    // The instances use prototypes 2, 0 and 2. The id list below is therefore {0, 2}: sorted,
    // without repeats, and without the unused oak at 1.
    data->treeInstances = {tree, other, tree};

    GameObject* ground = GameObject::Create("Ground");
    auto* t = ground->AddComponent<engine::Terrain>();
    t->terrainData = data;
    auto* viewer = ground->AddComponent<TerrainDataViewer>();
    viewer->FreshData();  // no terrain yet: nothing happens
    EXPECT_EQ(viewer->treeCount, 0);
    // Reset takes the terrain from the viewer's own object, after which FreshData has something to
    // read.
    viewer->Reset();
    // A stale id that must be gone after the refresh, which shows that the list is replaced and
    // not added to.
    viewer->treeId = {9};
    viewer->FreshData();

    EXPECT_EQ(viewer->treeTemplates, (std::vector<std::shared_ptr<engine::Template>>{pine, oak, pine}));
    EXPECT_EQ(viewer->terrainTextures, (std::vector<std::shared_ptr<engine::Texture2D>>{sand, grass}));
    EXPECT_EQ(viewer->treeCount, 3);
    EXPECT_EQ(viewer->treeId, (std::vector<int>{0, 2}));
    EXPECT_EQ(viewer->detailObject, (std::vector<std::shared_ptr<engine::Template>>{bush}));
    EXPECT_EQ(viewer->detailTexture, (std::vector<std::shared_ptr<engine::Texture2D>>{grass}));

    TerrainDataViewer::TerrainTree record(tree, *data);
    // The name joins the template's name and the prototype index, which tells the two pine entries
    // apart.
    EXPECT_EQ(record.name, "Pine --> 2");
    EXPECT_EQ(record.position, Vector3(100, 0, 100));
    EXPECT_EQ(record.treeTemplate, pine);
    EXPECT_FLOAT_EQ(record.rotation, 1.5f);
    EXPECT_FLOAT_EQ(record.widthScale, 2.0f);
}

TEST_F(TerrainAndReflectionTools, ReflectionIsRenderedIntoEveryFaceAndHandedToMaterials) {
    GameObject* probe = GameObject::Create("Probe");
    auto* camera = probe->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // With a solid background and no objects to draw, a rendered pixel takes exactly this colour,
    // so the colour tells whether a face was rendered and when.
    camera->backgroundColor = Color::red();
    auto water = std::make_shared<engine::Material>();
    auto glass = std::make_shared<engine::Material>();
    auto* tool = probe->AddComponent<RenderSkyboxCubemap>();
    tool->renderCamera = camera;
    tool->textureSize = 8;
    // Materials and property names pair up by index. The null at 1 is skipped but still uses up
    // its name, so glass gets "_Env" and not "_Unused".
    tool->targetMaterials = {water, nullptr, glass};
    tool->targetProprotyNames = {"_Cube", "_Unused", "_Env"};

    tool->RenderCubemap();
    const std::shared_ptr<engine::Cubemap> first = tool->cubemap;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(first->format(), TextureFormat::RGB24);
    EXPECT_FALSE(first->mipChain());
    for (int face = 0; face < 6; ++face)
        EXPECT_EQ(first->GetPixel(static_cast<CubemapFace>(face), 4, 4), Color::red());
    EXPECT_EQ(water->GetTexture("_Cube"), first);
    EXPECT_EQ(glass->GetTexture("_Env"), first);

    // A new size alone keeps the texture; a new format makes a new one.
    tool->textureSize = 16;
    tool->RenderCubemap();
    EXPECT_EQ(tool->cubemap, first);
    tool->targetFormat = TextureFormat::RGBA32;
    tool->RenderCubemap();
    ASSERT_NE(tool->cubemap, first);
    // The size of 16 set earlier takes effect only now, when the changed format forces a new
    // texture.
    EXPECT_EQ(tool->cubemap->width(), 16);
    // The new texture has to be handed out again, or the material would go on showing the old one.
    EXPECT_EQ(water->GetTexture("_Cube"), tool->cubemap);

    // Real-time reflections follow the surroundings frame by frame.
    camera->backgroundColor = Color::blue();
    tw.Step();
    // Still red: a frame does not render the cubemap while the real-time flag is off.
    EXPECT_EQ(tool->cubemap->GetPixel(CubemapFace::NegativeZ, 0, 0), Color::red());
    tool->useRealtimeReflection = true;
    tw.Step();
    EXPECT_EQ(tool->cubemap->GetPixel(CubemapFace::NegativeZ, 0, 0), Color::blue());
}

}  // namespace
