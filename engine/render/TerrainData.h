#pragma once
// A terrain's height grid and what grows on it. Samples are addressed by column x and row y (the
// row runs along the terrain's z axis) and stored normalised: 0 at the terrain's base, 1 at its
// full height (size.y).
//
// Loaded from a resource "<path>.json" whose top-level object has a "terrainData" member (see
// RenderLoaders.h).
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Texture2D.h"

namespace engine {

struct TreePrototype {
    std::shared_ptr<Asset> prefab;  // the object template placed for each instance
    float bendFactor = 0.0f;
};

struct TreeInstance {
    Vector3 position;  // normalised 0..1 on each axis of the terrain
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    float rotation = 0.0f;  // radians about the vertical axis
    Color32 color{255, 255, 255, 255};
    Color32 lightmapColor{255, 255, 255, 255};
    int prototypeIndex = 0;
};

// A ground texture painted over the terrain.
struct SplatPrototype {
    std::shared_ptr<Texture2D> texture;
    Vector2 tileSize{15.0f, 15.0f};
    Vector2 tileOffset{0.0f, 0.0f};
};

// Grass and small objects scattered over the terrain.
struct DetailPrototype {
    std::shared_ptr<Asset> prototype;
    std::shared_ptr<Texture2D> prototypeTexture;
    bool usePrototypeMesh = false;
};

class TerrainData : public Asset {
public:
    static constexpr int kMinResolution = 33;
    static constexpr int kMaxResolution = 4097;

    TerrainData();

    int heightmapResolution() const { return resolution_; }
    // Rounded up to a power of two plus one within 33..4097 (the grid has an edge sample on both
    // sides); every height goes back to 0.
    void SetHeightmapResolution(int resolution);
    const Vector3& size() const { return size_; }
    // Negative or non-finite sides are logged and the size is kept.
    void SetSize(const Vector3& size);
    // World units between samples along x and z, and the full height in y.
    Vector3 heightmapScale() const;

    // World height of one sample; indices are clamped to the grid.
    float GetHeight(int x, int y) const;
    // Normalised heights of a block, indexed [row][column]; the block is clipped to the grid.
    std::vector<std::vector<float>> GetHeights(int xBase, int yBase, int width, int height) const;
    // Writes a block of normalised heights, indexed [row][column], starting at (xBase, yBase).
    // Values are clamped to 0..1; samples outside the grid are skipped with a warning.
    void SetHeights(int xBase, int yBase, const std::vector<std::vector<float>>& heights);
    // World height at normalised coordinates (0..1 across x and z), blended from the four
    // nearest samples; coordinates outside are clamped to the edge.
    float GetInterpolatedHeight(float x, float y) const;
    // Surface normal there, from the height differences of the neighbouring samples.
    Vector3 GetInterpolatedNormal(float x, float y) const;

    std::vector<TreePrototype> treePrototypes;
    std::vector<TreeInstance> treeInstances;
    std::vector<SplatPrototype> splatPrototypes;
    std::vector<DetailPrototype> detailPrototypes;
    int treeInstanceCount() const { return static_cast<int>(treeInstances.size()); }

private:
    float Sample(int x, int y) const;  // normalised, clamped indices

    int resolution_ = kMinResolution;
    Vector3 size_{1000.0f, 600.0f, 1000.0f};
    std::vector<float> heights_;  // row-major, resolution_ * resolution_
};

}  // namespace engine
