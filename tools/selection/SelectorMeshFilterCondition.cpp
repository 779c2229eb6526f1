/*
 * Narrows mesh filter results in three stages: sub-mesh count, the mesh itself, then words in the
 * mesh name. Each stage works on what the one before left, and a stage whose settings are unset or
 * empty removes nothing. SharedMesh turns a wrong component type or a missing mesh into null, and
 * MeshName turns that null into an empty name, so the word test needs no null check.
 */
#include "tools/selection/SelectorMeshFilterCondition.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/serialize/AssetCodec.h"

namespace {

// A result that is not a filter, or a filter without a mesh, counts as one without sub-meshes
// and with an empty name.
const engine::Mesh* SharedMesh(engine::Component& c) {
    auto* filter = dynamic_cast<engine::MeshFilter*>(&c);
    return filter ? filter->sharedMesh.get() : nullptr;
}

std::string MeshName(engine::Component& c) {
    const engine::Mesh* mesh = SharedMesh(c);
    return mesh ? mesh->name : std::string();
}

}  // namespace

void SelectorMeshFilterCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("MeshFilter");
}

void SelectorMeshFilterCondition::CullResult() {
    if (!BeginCull()) return;
    CountPass(requireSingleSubMesh, requireMultiSubMesh, [](engine::Component& c) {
        const engine::Mesh* mesh = SharedMesh(c);
        // A count of 0 still satisfies requireSingleSubMesh, which accepts up to 1.
        return mesh ? mesh->subMeshCount() : 0;
    });
    ExceptExpectOf(exceptMeshs, expectMeshs,
                   [](engine::Component& c, const std::shared_ptr<engine::Mesh>& m) {
                       // The cast is needed beside SharedMesh, which gives null both for a
                       // non-filter and for a filter without a mesh; a null entry matches just the
                       // latter.
                       return dynamic_cast<engine::MeshFilter*>(&c) && SharedMesh(c) == m.get();
                   });
    // The name search is case-sensitive: "Rock" is found in "BigRock" but not in "rock_01".
    ExceptExpect(
        selfExceptWords, selfExpectWords,
        [](engine::Component& c, const std::string& w) { return MeshName(c).find(w) != std::string::npos; },
        true);
}

void SelectorMeshFilterCondition::Describe(engine::TypeBuilder<SelectorMeshFilterCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("requireSingleSubMesh", &SelectorMeshFilterCondition::requireSingleSubMesh);
    t.Field("requireMultiSubMesh", &SelectorMeshFilterCondition::requireMultiSubMesh);
    t.Field("exceptMeshs", &SelectorMeshFilterCondition::exceptMeshs);
    t.Field("expectMeshs", &SelectorMeshFilterCondition::expectMeshs);
    t.Field("selfExceptWords", &SelectorMeshFilterCondition::selfExceptWords);
    t.Field("selfExpectWords", &SelectorMeshFilterCondition::selfExpectWords);
}
