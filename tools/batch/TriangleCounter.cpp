/*
 * Adds up the triangles of plain and skinned meshes and puts the sum after the object's name. Each
 * count rebuilds the two reference lists from scratch.
 */
#include "tools/batch/TriangleCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Both settings yield a list, so the loops below need no separate case; an object without the
// component gives an empty one.
template <class T>
std::vector<T*> Gather(engine::GameObject& g, bool children, bool inactive) {
    if (children) return g.GetComponentsInChildren<T>(inactive);
    std::vector<T*> own;
    if (T* t = g.GetComponent<T>()) own.push_back(t);
    return own;
}

}  // namespace

void TriangleCounter::CountTriangle() {
    filterList.clear();
    skinMesh.clear();
    long long total = 0;
    for (auto* f : Gather<engine::MeshFilter>(*gameObject(), includeChildrend, includeInactive)) {
        filterList.emplace_back(f);
        // Three indices make a triangle: 36 indices add 12. A mesh shared by two filters counts
        // twice.
        if (f->sharedMesh) total += static_cast<long long>(f->sharedMesh->triangles().size()) / 3;
    }
    for (auto* s : Gather<engine::SkinnedMeshRenderer>(*gameObject(), includeChildrend, includeInactive)) {
        skinMesh.emplace_back(s);
        if (s->sharedMesh) total += static_cast<long long>(s->sharedMesh->triangles().size()) / 3;
    }
    std::string& name = gameObject()->name;
    // The old total is cut off at the first colon, so Rock:96 becomes Rock and then Rock:120, not
    // Rock:96:120.
    if (size_t colon = name.find(':'); colon != std::string::npos) name.erase(colon);
    name += ":" + std::to_string(total);
}

void TriangleCounter::Describe(engine::TypeBuilder<TriangleCounter>& t) {
    t.Base<engine::Script>();
    t.Field("includeChildrend", &TriangleCounter::includeChildrend);
    t.Field("includeInactive", &TriangleCounter::includeInactive);
    t.Field("filterList", &TriangleCounter::filterList);
    t.Field("skinMesh", &TriangleCounter::skinMesh);
    t.Method("CountTriangle", &TriangleCounter::CountTriangle);
}
