/*
 * Checks terrain heights at three levels: the sample grid, interpolation across it in normalised
 * coordinates, and queries at world positions. Heights are stored as fractions from 0 to 1 and
 * come back multiplied by the terrain's height. Most cases use a small hill in one corner of
 * otherwise flat ground, so each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "engine/render/tests/TempResources.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// 33 x 33 samples over 320 x 320 units, 50 high: 10 units between samples.
std::shared_ptr<TerrainData> Hill() {
    // Just the four corner samples are written; the rest stay at 0, which gives the peak at sample
    // (1, 1) flat ground beyond it.
    auto data = std::make_shared<TerrainData>();
    data->SetSize({320, 50, 320});
    data->SetHeights(0, 0, {{0.0f, 0.2f}, {0.4f, 1.0f}});  // rows are z, columns x
    return data;
}

TEST(TerrainTest, InterpolatedHeightBlendsTheFourNearestSamples) {
    std::shared_ptr<TerrainData> data = Hill();
    // 33 samples have 32 gaps between them.
    const float cell = 1.0f / 32.0f;  // normalised distance between samples
    struct Case {
        float x, y, height;
    };
    const std::vector<Case> cases = {
        {0, 0, 0},                 // on a sample
        {cell, 0, 10},             // 0.2 * 50
        {0, cell, 20},             // 0.4 * 50
        {cell, cell, 50},          // 1.0 * 50
        {cell / 2, 0, 5},          // halfway along x
        {cell / 2, cell / 2, 20},  // the mean of the four: (0 + 0.2 + 0.4 + 1) / 4 * 50
        {cell * 1.5f, cell, 25},   // halfway from the peak towards flat ground
        {-3, -3, 0},               // outside: the edge sample
        {1.0f, 1.0f, 0},           // the far corner
    };
    for (const Case& c : cases)
        EXPECT_NEAR(data->GetInterpolatedHeight(c.x, c.y), c.height, 1e-3f) << c.x << ", " << c.y;
    // GetHeight takes grid indices, unlike the normalised positions above, and also returns scaled
    // units.
    EXPECT_FLOAT_EQ(data->GetHeight(1, 1), 50.0f);
    EXPECT_FLOAT_EQ(data->GetHeight(-5, 100), data->GetHeight(0, 32));  // indices clamp to the grid
    EXPECT_GT(data->GetInterpolatedNormal(cell * 0.5f, cell * 0.5f).y, 0.0f);
}

TEST(TerrainTest, HeightWritesAreClampedAndClippedToTheGrid) {
    LogCapture log;
    TerrainData data;
    // The last index is 32, so two columns fit from 31 and the third value is cut off. 1.5 is
    // clamped to 1 and -2 to 0; the second row is shorter and sets one sample.
    data.SetHeights(31, 31, {{1.5f, -2.0f, 0.5f}, {0.25f}});
    EXPECT_FLOAT_EQ(data.GetHeights(31, 31, 2, 2)[0][0], 1.0f);
    EXPECT_FLOAT_EQ(data.GetHeights(31, 31, 2, 2)[0][1], 0.0f);
    EXPECT_FLOAT_EQ(data.GetHeights(31, 31, 2, 2)[1][0], 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside"));
    // From row 30 only 30, 31 and 32 exist, so 3 rows come back instead of 10.
    EXPECT_EQ(data.GetHeights(30, 30, 10, 10).size(), 3u);

    data.SetHeightmapResolution(50);  // becomes the next power of two plus one, all flat again
    EXPECT_EQ(data.heightmapResolution(), 65);
    EXPECT_FLOAT_EQ(data.GetHeight(31, 31), 0.0f);
    data.SetHeightmapResolution(100000);
    EXPECT_EQ(data.heightmapResolution(), TerrainData::kMaxResolution);
}

TEST(TerrainTest, SampleHeightIsMeasuredFromTheTerrainsBase) {
    RegisterRenderTypes(TypeRegistry::Global());
    TestWorld tw;
    GameObject* g = GameObject::Create("Terrain");
    g->transform()->SetPosition({-100, 7, 40});
    Terrain* terrain = g->AddComponent<Terrain>();
    terrain->terrainData = Hill();
    EXPECT_EQ(Terrain::activeTerrain(), terrain);
    // The point is 10 units from the terrain's corner in x and z, which is sample (1, 1). The base
    // height of 7 is not added.
    EXPECT_NEAR(terrain->SampleHeight({-90, 1000, 50}), 50.0f,
                1e-3f);  // the peak sample, whatever the y asked
    // 5 units along x is halfway between heights 0 and 10.
    EXPECT_NEAR(terrain->SampleHeight({-95, 0, 40}), 5.0f, 1e-3f);
    terrain->SetEnabled(false);
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
}

TEST(TerrainTest, LoadsFromJsonWithHeightRows) {
    engine::testing::TempResources files;
    files.Write("Terrain/Snow.json", R"({ "terrainData": { "heightmapResolution": 33, "size": [64, 10, 64],
                                          "heights": [[0, 0.5], [1, 1]] } })");
    TestWorld tw(files.root());
    RegisterRenderTypes(TypeRegistry::Global());
    std::shared_ptr<TerrainData> data = Resources::Load<TerrainData>("Terrain/Snow");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->size(), Vector3(64, 10, 64));
    // Column 1 of the first row is 0.5, times the height of 10; the next line reads column 0 of
    // the second row, 1 * 10. Swapped axes would exchange the two results.
    EXPECT_FLOAT_EQ(data->GetHeight(1, 0), 5.0f);
    EXPECT_FLOAT_EQ(data->GetHeight(0, 1), 10.0f);
}

}  // namespace
