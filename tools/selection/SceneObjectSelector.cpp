/*
 * SearchType is the stateful part: it walks the trees below roots and refills results with
 * components of the named type. The other helpers build asset filter strings, compare places in
 * the hierarchy, and keep a child count at the end of an object's name. The filter helpers share
 * one table of kind names, indexed by AssetType.
 */
#include "tools/selection/SceneObjectSelector.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "tools/batch/MultipleRename.h"

namespace {

// Parents come before their children in the output, and each object adds at most one component.
// Unless inactive objects are wanted, an inactive one cuts off its whole branch.
void Collect(engine::GameObject& g, const std::string& type, bool inactive,
             std::vector<engine::Ref<engine::Component>>& out) {
    if (!inactive && !g.activeInHierarchy()) return;
    if (engine::Component* c = g.GetComponent(type)) out.emplace_back(c);
    for (engine::Transform* child : g.transform()->children())
        Collect(*child->gameObject(), type, inactive, out);
}

// The order is part of the contract: an AssetType value is used as an index here, and an index
// found here is cast back to AssetType. A new kind needs the same position in both.
constexpr std::string_view kAssetKinds[] = {"all",
                                            "Scene",
                                            "Model",
                                            "Template",
                                            "Script",
                                            "AudioMixer",
                                            "AudioClip",
                                            "Mesh",
                                            "Material",
                                            "Shader",
                                            "Texture",
                                            "Sprite",
                                            "Font",
                                            "UISkin",
                                            "AnimationClip",
                                            "AnimatorController",
                                            "PhysicsMaterial"};

// Just the first part is cut: "engine.Mesh" gives "Mesh", but "engine.ui.Font" gives "ui.Font",
// which matches no table entry.
std::string_view AfterFirstDot(std::string_view name) {
    const size_t dot = name.find('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

int KindIndex(std::string_view name) {
    for (size_t i = 0; i < std::size(kAssetKinds); ++i)
        if (kAssetKinds[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string SceneObjectSelector::GetFilterStr(AssetType type) {
    const auto index = static_cast<size_t>(type);
    // The range check keeps a value cast from an arbitrary number from reading past the table.
    if (type == AssetType::all || index >= std::size(kAssetKinds)) return "t:object";
    return "t:" + std::string(kAssetKinds[index]);
}

// "engine.GameObject" becomes "t:Template ". The result ends with a space, which the AssetType
// overload does not add.
std::string SceneObjectSelector::GetFilterStr(std::string_view typeFullName) {
    std::string_view name = AfterFirstDot(typeFullName);
    // Scripts are found as scripts and scene objects as the templates that hold them.
    if (name == "Script" || name == "Behaviour") name = kAssetKinds[static_cast<int>(AssetType::Script)];
    if (name == "GameObject") name = kAssetKinds[static_cast<int>(AssetType::Template)];
    return "t:" + std::string(name) + " ";
}

bool SceneObjectSelector::IsSubAssetType(AssetType type) {
    return type == AssetType::Mesh || type == AssetType::Sprite || type == AssetType::AnimationClip;
}

bool SceneObjectSelector::IsSubAssetType(std::string_view typeFullName) {
    // The aliases from GetFilterStr don't apply here: "Behaviour" is not in the table, so it logs
    // a warning and returns false.
    const int kind = KindIndex(AfterFirstDot(typeFullName));
    if (kind < 0) {
        engine::LogWarning("IsSubAssetType: " + std::string(typeFullName) + " is no asset kind");
        return false;
    }
    return IsSubAssetType(static_cast<AssetType>(kind));
}

engine::Vector3 SceneObjectSelector::CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min) {
    return engine::Vector3::Min(current, min);
}

engine::Vector3 SceneObjectSelector::CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max) {
    return engine::Vector3::Max(current, max);
}

// Climbs from currentRoot until targetChild lies below it. The result is null when they share no
// ancestor; a null targetChild returns currentRoot unchanged.
engine::Transform* SceneObjectSelector::GetRootParent(engine::Transform* currentRoot,
                                                      const engine::Transform* targetChild) {
    while (currentRoot && targetChild && !targetChild->IsChildOf(currentRoot))
        currentRoot = currentRoot->parent();
    return currentRoot;
}

// The target itself counts, not just its ancestors. Empty entries in the list never match, because
// t is not null inside the loop.
bool SceneObjectSelector::IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list,
                                          const engine::Transform* target) {
    for (const engine::Transform* t = target; t; t = t->parent())
        for (const auto& entry : list)
            if (entry.get() == t) return true;
    return false;
}

void SceneObjectSelector::SetParent(engine::Transform* current, engine::Transform* targetParent) {
    if (current) current->SetParent(targetParent, true);
}

void SceneObjectSelector::SearchType() {
    // Each search starts afresh, but the roots are walked independently: if one root lies below
    // another, its components are listed twice.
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

void SceneObjectSelector::Reset() {
    roots.emplace_back(transform());
}

int SceneObjectSelector::indexOfCountId(std::string_view text) {
    // The scan goes from the last colon to the left. A colon at the very end has no text after it
    // and is passed over. The test on at avoids computing at - 1 at position 0, which would wrap
    // around.
    for (size_t at = text.rfind(':'); at != std::string_view::npos;
         at = at ? text.rfind(':', at - 1) : std::string_view::npos) {
        if (at + 1 < text.size() && MultipleRename::CheckDuplicationIntegerNumber(text.substr(at + 1)))
            return static_cast<int>(at);
        if (at == 0) break;
    }
    return -1;
}

void SceneObjectSelector::RenameWithChildCount(engine::GameObject* object) {
    if (!object) return;
    std::string& name = object->name;
    // The old count is cut off first, so repeated runs don't pile up: with five children, "Wall:3"
    // and "Wall" both become "Wall:5".
    if (int at = indexOfCountId(name); at >= 0) name.erase(static_cast<size_t>(at));
    name += ":" + std::to_string(object->transform()->childCount());
}

engine::GameObject* SceneObjectSelector::FirstOrLastChildren(engine::Transform* root, int index) {
    // The empty case must leave here, since front() and back() need at least one child.
    if (!root || root->childCount() == 0) return nullptr;
    const auto& kids = root->children();
    // An odd index picks the last child and an even one the first. Comparing with 0 rather than 1
    // also covers negative odd numbers, as -1 % 2 is -1.
    return (index % 2 != 0 ? kids.back() : kids.front())->gameObject();
}

void SceneObjectSelector::Describe(engine::TypeBuilder<SceneObjectSelector>& t) {
    t.Base<engine::Script>();
    t.Field("targetTypeName", &SceneObjectSelector::targetTypeName);
    t.Field("results", &SceneObjectSelector::results);
    t.Field("includeInactive", &SceneObjectSelector::includeInactive);
    t.Field("roots", &SceneObjectSelector::roots);
    // These two are the actions registered here; the other helpers can be called from C++ but have
    // no label.
    t.Method("SearchType", &SceneObjectSelector::SearchType);
    t.Method("Reset", &SceneObjectSelector::Reset);
}
