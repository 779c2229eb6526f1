/*
 * Gathers a terrain's tree, ground-texture and detail prototypes into plain lists, and describes
 * single trees as TerrainTree values. Reset finds the terrain on the same object, and FreshData
 * then rebuilds the lists from that terrain's data. The lists are a snapshot, so a later change to
 * the terrain shows after the next FreshData.
 */
#include "tools/terrain/TerrainDataViewer.h"

#include <algorithm>

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"

namespace {

// Keeps the order of first appearance; with repeats and nulls left out, positions in the list need
// not match the detail prototypes' indices.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (!item) return;  // a grass prototype without an object has no object to list
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::shared_ptr<engine::Template> TemplateOf(const std::shared_ptr<engine::Asset>& asset) {
    return std::dynamic_pointer_cast<engine::Template>(asset);
}

}  // namespace

// An index outside the prototypes leaves treeTemplate null, and the name then begins with the
// arrow: index 7 among 3 prototypes gives " --> 7". The instance's position is a fraction of the
// terrain's size, so 0.5 on an axis 200 long becomes 100.
TerrainDataViewer::TerrainTree::TerrainTree(const engine::TreeInstance& instance,
                                            const engine::TerrainData& terrain)
    : position(engine::Vector3::Scale(instance.position, terrain.size())),
      rotation(instance.rotation),
      widthScale(instance.widthScale),
      heightScale(instance.heightScale),
      index(instance.prototypeIndex) {
    const auto& prototypes = terrain.treePrototypes;
    if (index >= 0 && index < static_cast<int>(prototypes.size()))
        treeTemplate = TemplateOf(prototypes[index].prefab);
    name = (treeTemplate ? treeTemplate->name : std::string()) + " --> " + std::to_string(index);
}

void TerrainDataViewer::Reset() {
    targetTerrain = GetComponent<engine::Terrain>();
}

void TerrainDataViewer::FreshData() {
    if (!targetTerrain || !targetTerrain->terrainData) return;
    const engine::TerrainData& data = *targetTerrain->terrainData;
    // Clearing waits until the terrain is known to have data; without it the former lists stay as
    // they were.
    treeTemplates.clear();
    terrainTextures.clear();
    treeId.clear();
    detailObject.clear();
    detailTexture.clear();
    // Not passed through AddOnce: an asset that is no template leaves a null here, so position i
    // stays prototype i and the numbers in treeId can index this list.
    for (const auto& p : data.treePrototypes) treeTemplates.push_back(TemplateOf(p.prefab));
    for (const auto& s : data.splatPrototypes) terrainTextures.push_back(s.texture);
    treeCount = data.treeInstanceCount();
    // Trees using prototypes 2, 0 and 2 end up as 0, 2 after the sort.
    for (const auto& tree : data.treeInstances)
        if (std::find(treeId.begin(), treeId.end(), tree.prototypeIndex) == treeId.end())
            treeId.push_back(tree.prototypeIndex);
    std::sort(treeId.begin(), treeId.end());
    for (const auto& d : data.detailPrototypes) {
        AddOnce(detailObject, TemplateOf(d.prototype));
        AddOnce(detailTexture, d.prototypeTexture);
    }
}

void TerrainDataViewer::Describe(engine::TypeBuilder<TerrainDataViewer>& t) {
    t.Base<engine::Script>();
    t.Field("targetTerrain", &TerrainDataViewer::targetTerrain);
    t.Field("treeTemplates", &TerrainDataViewer::treeTemplates);
    t.Field("terrainTextures", &TerrainDataViewer::terrainTextures);
    t.Field("treeCount", &TerrainDataViewer::treeCount);
    t.Field("treeId", &TerrainDataViewer::treeId);
    t.Field("detailObject", &TerrainDataViewer::detailObject);
    t.Field("detailTexture", &TerrainDataViewer::detailTexture);
    t.Field("treeInstanceRoot", &TerrainDataViewer::treeInstanceRoot);
    t.Field("createTreeId", &TerrainDataViewer::createTreeId);
    t.Method("Reset", &TerrainDataViewer::Reset);
    t.Method("FreshData", &TerrainDataViewer::FreshData);
}
