/*
 * Ties a height grid to a place in the world and signs the terrain on and off with the render
 * system, which also answers the static queries for enabled terrains. Height lookups turn a world
 * position into grid fractions and leave the blending to TerrainData.
 */
#include "engine/render/Terrain.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TerrainData.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

// The pointer is not owning, and it is null when there is no render system.
Terrain* Terrain::activeTerrain() {
    RenderSystem* system = RenderSystem::Find();
    return system ? system->firstTerrain() : nullptr;
}

std::vector<Terrain*> Terrain::activeTerrains() {
    RenderSystem* system = RenderSystem::Find();
    return system ? system->terrains() : std::vector<Terrain*>{};
}

Vector3 Terrain::GetPosition() const {
    return transform()->position();
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    if (!terrainData) return 0.0f;
    const Vector3 local = worldPosition - GetPosition();
    const Vector3& size = terrainData->size();
    // A terrain at x = 100 with size.x = 1000 maps world x 350 to 0.25. A side of zero length
    // would divide by zero, so it uses 0. Fractions outside 0..1 are clamped by
    // GetInterpolatedHeight; add GetPosition().y to the result for a world height.
    const float x = size.x > 0.0f ? local.x / size.x : 0.0f;
    const float z = size.z > 0.0f ? local.z / size.z : 0.0f;
    return terrainData->GetInterpolatedHeight(x, z);
}

void Terrain::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Register(*this);
}

void Terrain::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

void Terrain::Describe(TypeBuilder<Terrain>& t) {
    t.Base<Behaviour>();
    t.Field("terrainData", &Terrain::terrainData);
    t.Field("materialTemplate", &Terrain::materialTemplate);
    t.Field("drawTreesAndFoliage", &Terrain::drawTreesAndFoliage);
    t.Field("treeDistance", &Terrain::treeDistance);
    t.Field("detailObjectDistance", &Terrain::detailObjectDistance);
}

}  // namespace engine
