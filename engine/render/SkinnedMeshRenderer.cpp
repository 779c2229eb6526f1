/*
 * Gives a skinned mesh its world box and bakes it by copying the shared mesh; the bones move no
 * vertices here.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
    Bounds local = localBounds;
    // A box set by hand wins, even without a mesh. Zero extents fall back to the mesh's box, and
    // with no mesh either, to a point at the object's position.
    if (local.extents == Vector3::zero()) {
        if (!sharedMesh) return Renderer::bounds();
        local = sharedMesh->bounds();
    }
    const Transform* frame = rootBone ? rootBone.get() : transform();
    return TransformBounds(frame->localToWorldMatrix(), local);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    if (!sharedMesh) {
        mesh.Clear();
        return;
    }
    // The assignment replaces name and path too, so the target's own are saved and put back.
    const std::string keepName = mesh.name, keepPath = mesh.path;
    mesh = *sharedMesh;
    mesh.name = keepName;
    mesh.path = keepPath;
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>();
    t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    t.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    t.Field("bones", &SkinnedMeshRenderer::bones);
    t.Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    t.Field("quality", &SkinnedMeshRenderer::quality);
}

}  // namespace engine
