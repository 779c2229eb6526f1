#pragma once
// Holds the mesh that the object's MeshRenderer draws.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
public:
    // Shared with every other holder of the same mesh; swapping it at run time is fine.
    std::shared_ptr<Mesh> sharedMesh;

    // This filter's own copy of the shared mesh, made on first use (an empty mesh when there is
    // none), so editing it leaves other holders alone.
    std::shared_ptr<Mesh> mesh();
    // Takes the mesh as this filter's own: later calls to mesh() return it without copying.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    static void Describe(TypeBuilder<MeshFilter>& t);

private:
    const Mesh* instance_ = nullptr;
};

}  // namespace engine
