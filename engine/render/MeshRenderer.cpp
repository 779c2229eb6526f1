/*
 * Answers a mesh's world bounds from two caches: the filter pointer, tied to the world's hierarchy
 * version, and the transformed box, tied to the mesh, its local box and the transform's stamp.
 */
#include "engine/render/MeshRenderer.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const MeshFilter* MeshRenderer::Filter() const {
    World* world = World::TryCurrent();
    const unsigned version = world ? world->hierarchyVersion() : 0;
    // Without a world there is no version to compare, so filterKnown_ stays false and every call
    // looks the filter up.
    if (!world || !filterKnown_ || version != filterVersion_) {
        filter_ = GetComponent<MeshFilter>();
        filterVersion_ = version;
        filterKnown_ = world != nullptr;
    }
    return filter_;
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = Filter();
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    const Mesh* mesh = filter->sharedMesh.get();
    const Bounds& local = mesh->bounds();
    const unsigned long long stamp = transform()->changeStamp();
    BoundsCache& c = boundsCache_;
    // The local box is compared too, because SetBounds can change it while the mesh pointer stays
    // the same.
    if (!c.known || c.mesh != mesh || c.stamp != stamp || std::memcmp(&c.local, &local, sizeof(Bounds)) != 0) {
        c.world = LocalToWorld(local);
        c.mesh = mesh;
        c.local = local;
        c.stamp = stamp;
        c.known = true;
    }
    return c.world;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Base<Renderer>();
}

}  // namespace engine
