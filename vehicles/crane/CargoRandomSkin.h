#pragma once
// Gives a cargo one of several meshes and materials at random when it is made.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class CargoRandomSkin : public engine::Script {
public:
    engine::Ref<engine::MeshFilter> targetCargoMeshFilter;
    engine::Ref<engine::MeshRenderer> targetCargoRenderer;
    std::vector<std::shared_ptr<engine::Mesh>> cargoMeshes;
    std::vector<engine::Ref<engine::MeshFilter>> cargoMeshFilters;  // the editor's source of the meshes
    std::vector<std::shared_ptr<engine::Material>> cargoMaterials;
    int meshIndex = 0;
    int materialIndex = 0;

    void RandomCargoSkin();
    void FreshCargo();
    void GetCargoMesh();
    // Editor set-up: the mesh holder and renderer of its own object.
    void Reset();
    void Awake() override;

    static void Describe(engine::TypeBuilder<CargoRandomSkin>& t);
};
