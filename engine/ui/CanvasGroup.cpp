/*
 * Answers what alpha, interactable and raycast state an object inherits, by one shared upward walk
 * that each query feeds with its own visitor.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; the visitor
// returns false to stop early.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    // With no group enabled the visitor never runs, so callers get their starting values: alpha 1
    // and both flags true.
    if (!CanvasGroup::AnyEnabled()) return;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (size_t i = 0; i < g->componentCount(); ++i) {
            auto* group = ComponentCast<CanvasGroup>(g->componentAt(i));
            if (!group || !group->isActiveAndEnabled()) continue;
            // The group is visited before its ignoreParentGroups is tested, so its own settings
            // still count.
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

// Two nested groups at 0.5 each give 0.25.
float CanvasGroup::InheritedAlpha(const GameObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InheritedInteractable(const GameObject* object) {
    bool on = true;
    // The assignment is also the return value: the first group that is off ends the walk, and no
    // later one can switch it on again.
    ForEachGroup(object, [&](const CanvasGroup& g) { return on = g.interactable; });
    return on;
}

bool CanvasGroup::InheritedBlocksRaycasts(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return on = g.blocksRaycasts; });
    return on;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Base<UIBehaviour>();
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
