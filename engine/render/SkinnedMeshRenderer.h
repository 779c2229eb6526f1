#pragma once
// Draws a mesh bent by a skeleton (people in the vehicles and levels). Headless the bones are
// kept as data and the mesh is shown unbent.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    Ref<Transform> rootBone;  // the bounds follow this bone; null: the object itself
    std::vector<Ref<Transform>> bones;
    bool updateWhenOffscreen = false;
    SkinQuality quality = SkinQuality::Auto;
    // Box around the skinned mesh in the root bone's space; an empty box uses the mesh's bounds.
    Bounds localBounds;

    Bounds bounds() const override;
    // Copies the mesh as drawn now into `mesh` (headless: the unbent shared mesh).
    void BakeMesh(Mesh& mesh) const;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& t);
};

}  // namespace engine
