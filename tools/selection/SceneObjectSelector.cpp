#include "tools/selection/SceneObjectSelector.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "tools/batch/MultipleRename.h"

namespace {

void Collect(engine::GameObject& g, const std::string& type, bool inactive,
             std::vector<engine::Ref<engine::Component>>& out) {
    if (!inactive && !g.activeInHierarchy()) return;
    if (engine::Component* c = g.GetComponent(type)) out.emplace_back(c);
    for (engine::Transform* child : g.transform()->children()) Collect(*child->gameObject(), type, inactive, out);
}

}  // namespace

void SceneObjectSelector::SearchType() {
    results.clear();
    for (size_t i = 0; i < roots.size(); ++i) {
        engine::Transform* root = roots[i].get();
        if (!root) {
            engine::LogError("Null Root Item Elemnt At Index" + std::to_string(i), gameObject());
            continue;
        }
        if (targetTypeName.empty()) {
            engine::LogError("SearchType: no type name to search for", gameObject());
            continue;
        }
        Collect(*root->gameObject(), targetTypeName, includeInactive, results);
    }
}

void SceneObjectSelector::Reset() { roots.emplace_back(transform()); }

int SceneObjectSelector::indexOfCountId(std::string_view text) {
    for (size_t at = text.rfind(':'); at != std::string_view::npos; at = at ? text.rfind(':', at - 1) : std::string_view::npos) {
        if (at + 1 < text.size() && MultipleRename::CheckDuplicationIntegerNumber(text.substr(at + 1)))
            return static_cast<int>(at);
        if (at == 0) break;
    }
    return -1;
}

void SceneObjectSelector::RenameWithChildCount(engine::GameObject* object) {
    if (!object) return;
    std::string& name = object->name;
    if (int at = indexOfCountId(name); at >= 0) name.erase(static_cast<size_t>(at));
    name += ":" + std::to_string(object->transform()->childCount());
}

engine::GameObject* SceneObjectSelector::FirstOrLastChildren(engine::Transform* root, int index) {
    if (!root || root->childCount() == 0) return nullptr;
    const auto& kids = root->children();
    return (index % 2 != 0 ? kids.back() : kids.front())->gameObject();
}

void SceneObjectSelector::Describe(engine::TypeBuilder<SceneObjectSelector>& t) {
    t.Base<engine::Script>();
    t.Field("targetTypeName", &SceneObjectSelector::targetTypeName);
    t.Field("results", &SceneObjectSelector::results);
    t.Field("includeInactive", &SceneObjectSelector::includeInactive);
    t.Field("roots", &SceneObjectSelector::roots);
    t.Method("SearchType", &SceneObjectSelector::SearchType);
    t.Method("Reset", &SceneObjectSelector::Reset);
}
