/*
 * Draws an index into each list and then applies both to the object's mesh filter and renderer.
 * Drawing and applying are separate steps, so FreshCargo can also show indexes that were set by
 * hand. The mesh and material are chosen independently, and an empty list leaves that half of the
 * look as it was.
 */
#include "vehicles/crane/CargoRandomSkin.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {
// r mod n with r uniform in [0, 100 n): each index equally likely.
int Pick(size_t n) { return engine::Random::Range(0, static_cast<int>(100 * n)) % static_cast<int>(n); }
}  // namespace

void CargoRandomSkin::Reset() {
    targetCargoMeshFilter = GetComponent<engine::MeshFilter>();
    targetCargoRenderer = GetComponent<engine::MeshRenderer>();
}

void CargoRandomSkin::Awake() {
    // The lookup runs only when both targets are unset; with one assigned, the other stays as it
    // is and FreshCargo skips it if null.
    if (!targetCargoMeshFilter && !targetCargoRenderer) Reset();
    RandomCargoSkin();
}

void CargoRandomSkin::RandomCargoSkin() {
    // The check also keeps Pick from taking a remainder by zero.
    if (!cargoMeshes.empty()) meshIndex = Pick(cargoMeshes.size());
    if (!cargoMaterials.empty()) materialIndex = Pick(cargoMaterials.size());
    FreshCargo();
}

void CargoRandomSkin::FreshCargo() {
    // The remainder keeps a hand-set index inside the list: index 7 with 3 meshes shows mesh 1.
    if (!cargoMeshes.empty() && targetCargoMeshFilter)
        targetCargoMeshFilter->sharedMesh = cargoMeshes[static_cast<size_t>(meshIndex) % cargoMeshes.size()];
    if (!cargoMaterials.empty() && targetCargoRenderer)
        targetCargoRenderer->SetSharedMaterial(cargoMaterials[static_cast<size_t>(materialIndex) % cargoMaterials.size()]);
}

// Rebuilds the list from scratch and skips empty entries, so positions can shift: filters A, none,
// B give B index 1.
void CargoRandomSkin::GetCargoMesh() {
    cargoMeshes.clear();
    for (const auto& filter : cargoMeshFilters)
        if (filter) cargoMeshes.push_back(filter->sharedMesh);
}

void CargoRandomSkin::Describe(engine::TypeBuilder<CargoRandomSkin>& t) {
    t.Base<engine::Script>();
    t.Field("targetCargoMeshFilter", &CargoRandomSkin::targetCargoMeshFilter);
    t.Field("targetCargoRenderer", &CargoRandomSkin::targetCargoRenderer);
    t.Field("cargoMeshes", &CargoRandomSkin::cargoMeshes);
    t.Field("cargoMeshFilters", &CargoRandomSkin::cargoMeshFilters);
    t.Field("cargoMaterials", &CargoRandomSkin::cargoMaterials);
    t.Field("meshIndex", &CargoRandomSkin::meshIndex);
    t.Field("materialIndex", &CargoRandomSkin::materialIndex);
    t.Method("RandomCargoSkin", &CargoRandomSkin::RandomCargoSkin);
    t.Method("FreshCargo", &CargoRandomSkin::FreshCargo);
    t.Method("GetCargoMesh", &CargoRandomSkin::GetCargoMesh);
}
