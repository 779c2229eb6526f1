/*
 * Answers what size an object wants by polling the layout elements among its components. One
 * shared selection routine settles competing answers for min, preferred and flexible sizes, and 0
 * is the result when no component has an opinion.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Takes the answer with the highest priority, and the larger value on a tie: 50 at priority 1
// beats 80 at priority 0. Disabled components and negative answers don't compete, so a
// high-priority element can leave a size to others.
template <class F>
float Pick(const RectTransform& rect, float fallback, F&& read) {
    GameObject* g = rect.gameObject();
    if (!g) return fallback;
    float best = fallback;
    int bestPriority = -1 << 30;
    for (size_t i = 0; i < g->componentCount(); ++i) {
        Component* c = g->componentAt(i);
        auto* element = ComponentCast<ILayoutElement>(c);
        if (!element || !c->isActiveAndEnabled()) continue;
        float value = read(*element);
        if (value < 0.0f) continue;
        int priority = element->LayoutPriority();
        if (priority > bestPriority || (priority == bestPriority && value > best)) {
            best = value;
            bestPriority = priority;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Pick(rect, 0.0f, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = Pick(rect, 0.0f, [axis](const ILayoutElement& e) {
        // An element with min 40 and no preferred size answers 40 here.
        return std::max(e.MinSize(axis), e.PreferredSize(axis));
    });
    // The winning min may come from another component than the preferred size, so the result is
    // raised to keep preferred at or above min.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Pick(rect, 0.0f, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    // A disabled element has no say, so its object stays in the layout.
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (auto* e = ComponentCast<LayoutElement>(object.componentAt(i)); e && e->isActiveAndEnabled() && e->ignoreLayout)
            return true;
    return false;
}

}  // namespace engine
