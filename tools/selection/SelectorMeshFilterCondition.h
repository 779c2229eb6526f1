#pragma once
// Keeps mesh filters by their shared mesh: its sub-mesh count, the mesh itself, words in its name.
#include <memory>

#include "engine/render/Mesh.h"
#include "tools/selection/SelectorCondition.h"

class SelectorMeshFilterCondition : public SelectorCondition {
public:
    bool requireSingleSubMesh = false;
    bool requireMultiSubMesh = false;
    std::vector<std::shared_ptr<engine::Mesh>> exceptMeshs;
    std::vector<std::shared_ptr<engine::Mesh>> expectMeshs;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;

    void Reset() override;
    void CullResult() override;

    static void Describe(engine::TypeBuilder<SelectorMeshFilterCondition>& t);
};
