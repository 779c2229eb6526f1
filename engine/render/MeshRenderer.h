#pragma once
// Draws the mesh of the object's MeshFilter with one material per sub-mesh.
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    // The filter's mesh bounds in world space; a point at the object without a mesh.
    Bounds bounds() const override;
    bool boundsFollowTransform() const override { return true; }

    static void Describe(TypeBuilder<MeshRenderer>& t);

private:
    const MeshFilter* Filter() const;

    // Looked up again only when some component list in the world changed: the render system asks
    // for every renderer's bounds each frame.
    mutable const MeshFilter* filter_ = nullptr;
    mutable unsigned filterVersion_ = 0;
    mutable bool filterKnown_ = false;
    // World bounds, kept while the mesh, its local bounds and the transform stay as they were:
    // static props then cost nothing here per frame.
    struct BoundsCache {
        const void* mesh = nullptr;
        Bounds local;
        unsigned long long stamp = 0;
        Bounds world;
        bool known = false;
    };
    mutable BoundsCache boundsCache_;
};

}  // namespace engine
