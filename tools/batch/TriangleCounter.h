#pragma once
// Counts the triangles of its object (or its subtree) and writes the total into the name: Rock:96.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class MeshFilter;
class SkinnedMeshRenderer;
}  // namespace engine

class TriangleCounter : public engine::Script {
public:
    bool includeChildrend = false;
    bool includeInactive = false;  // with includeChildrend
    std::vector<engine::Ref<engine::MeshFilter>> filterList;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinMesh;

    void CountTriangle();

    static void Describe(engine::TypeBuilder<TriangleCounter>& t);
};
