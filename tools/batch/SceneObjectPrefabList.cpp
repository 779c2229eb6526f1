/*
 * Keeps a template list in name order with its clashes logged, finds entries by name, and copies
 * one object's place in the hierarchy onto another. Sorting changes the prefabs vector in place,
 * and lookup reads that same vector without needing it sorted. The transform copy is static and
 * works on its arguments alone, so it reads none of the fields registered beside it.
 */
#include "tools/batch/SceneObjectPrefabList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/RectTransform.h"

void SceneObjectPrefabList::SortPrefabList() {
    // Null entries go first, because the sort and the loops below read each entry's name without a
    // check.
    std::erase_if(prefabs, [](const auto& p) { return !p; });
    // Equal names keep their relative order, which matters to GetPrefab: it returns the last of
    // them.
    std::stable_sort(prefabs.begin(), prefabs.end(),
                     [](const auto& a, const auto& b) { return a->name < b->name; });
    const std::string& owner = gameObject()->name;
    for (size_t i = 1; i < prefabs.size();) {
        // The index stays put after an erase, so the item that slides in is compared too: A, A, A
        // shrinks to A with i still at 1.
        if (prefabs[i] == prefabs[i - 1]) {
            prefabs.erase(prefabs.begin() + static_cast<long>(i));
            engine::LogError(owner + " Remove conflict element item :" + prefabs[i - 1]->name, gameObject());
        } else {
            ++i;
        }
    }
    for (size_t i = 1; i < prefabs.size(); ++i) {
        if (prefabs[i]->name != prefabs[i - 1]->name) continue;
        engine::LogError(owner + "Error name Conflict with element index " + std::to_string(i - 1) + " and " +
                             std::to_string(i) + " : " + prefabs[i]->name,
                         gameObject());
    }
}

std::shared_ptr<engine::Template> SceneObjectPrefabList::GetPrefab(const std::string& name) const {
    std::shared_ptr<engine::Template> found;
    // No early exit: a later entry of the same name replaces an earlier one. Nulls are skipped,
    // since the list may not have been sorted yet.
    for (const auto& p : prefabs)
        if (p && p->name == name) found = p;
    return found;
}

void SceneObjectPrefabList::Describe(engine::TypeBuilder<SceneObjectPrefabList>& t) {
    t.Base<engine::Script>();
    t.Field("prefabs", &SceneObjectPrefabList::prefabs);
    t.Method("SortPrefabList", &SceneObjectPrefabList::SortPrefabList);
}

void SceneObjectPrefabReplace::CopyTransformInfo(engine::Transform* source, engine::Transform* target,
                                                 bool usePrefabName, bool ignoreLocalScale) {
    if (!source || !target) return;
    if (!usePrefabName) target->gameObject()->name = source->gameObject()->name;
    // Read before SetParent, so that ignoreLocalScale puts back the scale the target came with,
    // whatever reparenting does to it.
    const engine::Vector3 scale = target->localScale();
    target->SetParent(source->parent(), true);
    // The index counts among the siblings under the new parent, so it is set after the parent.
    target->SetSiblingIndex(source->GetSiblingIndex());
    auto* from = dynamic_cast<engine::RectTransform*>(source);
    auto* to = dynamic_cast<engine::RectTransform*>(target);
    if (from && to) {
        to->SetPivot(from->pivot());
        to->SetAnchorMin(from->anchorMin());
        to->SetAnchorMax(from->anchorMax());
        to->SetOffsetMin(from->offsetMin());
        to->SetOffsetMax(from->offsetMax());
        to->SetSizeDelta(from->sizeDelta());
        to->SetAnchoredPosition3D(from->anchoredPosition3D());
    } else {
        // A plain target of a UI source still lands at the source's place in the parent.
        target->SetLocalPosition(source->localPosition());
    }
    target->SetLocalRotation(source->localRotation());
    target->SetLocalScale(ignoreLocalScale ? scale : source->localScale());
}

void SceneObjectPrefabReplace::Describe(engine::TypeBuilder<SceneObjectPrefabReplace>& t) {
    t.Base<engine::Script>();
    t.Field("targetPrefab", &SceneObjectPrefabReplace::targetPrefab);
    t.Field("prefabList", &SceneObjectPrefabReplace::prefabList);
    t.Field("usePrefabName", &SceneObjectPrefabReplace::usePrefabName);
    t.Field("ignoreLocalScale", &SceneObjectPrefabReplace::ignoreLocalScale);
}
