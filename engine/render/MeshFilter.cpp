/*
 * Gives a filter its own copy of a shared mesh on first request; instance_ is only compared, never
 * dereferenced, to tell whether the current mesh is already that copy.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // Assigning sharedMesh directly leaves instance_ behind, so the next call copies again.
    if (sharedMesh && sharedMesh.get() == instance_) return sharedMesh;
    std::shared_ptr<Mesh> copy = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    copy->name = sharedMesh ? sharedMesh->name + " Instance" : "Mesh";
    copy->path.clear();
    SetMesh(copy);
    return copy;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    instance_ = sharedMesh.get();
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) {
    t.Base<Component>();
    t.Field("sharedMesh", &MeshFilter::sharedMesh);
}

}  // namespace engine
