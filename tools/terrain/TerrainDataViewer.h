#pragma once
// Lists what a terrain is made of: its tree, ground-texture and detail prototypes and which tree
// prototypes its trees use.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "engine/resources/Texture2D.h"
#include "engine/serialize/Template.h"

class TerrainDataViewer : public engine::Script {
public:
    // One tree instance in the terrain's own units.
    struct TerrainTree {
        std::string name;
        engine::Vector3 position;
        float rotation = 0.0f;
        std::shared_ptr<engine::Template> treeTemplate;
        float widthScale = 1.0f;
        float heightScale = 1.0f;
        int index = 0;

        TerrainTree() = default;
        TerrainTree(const engine::TreeInstance& instance, const engine::TerrainData& terrain);
    };

    engine::Ref<engine::Terrain> targetTerrain;
    std::vector<std::shared_ptr<engine::Template>> treeTemplates;
    std::vector<std::shared_ptr<engine::Texture2D>> terrainTextures;
    int treeCount = 0;
    std::vector<int> treeId;
    std::vector<std::shared_ptr<engine::Template>> detailObject;
    std::vector<std::shared_ptr<engine::Texture2D>> detailTexture;
    engine::Ref<engine::Transform> treeInstanceRoot;
    std::vector<int> createTreeId;

    void Reset();
    void FreshData();

    static void Describe(engine::TypeBuilder<TerrainDataViewer>& t);
};
