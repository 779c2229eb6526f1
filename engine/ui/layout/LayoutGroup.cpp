/*
 * Provides what the concrete groups share: joining and leaving the layout system, gathering
 * children, alignment arithmetic and placing a child on one axis. Derived groups collect children
 * first, store their totals, and later turn computed offsets into child rects through the
 * placement helpers.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::OnEnable() { World::Current().GetSystem<LayoutSystem>().AddGroup(this); }

void LayoutGroup::OnDisable() {
    // Uses a lookup that may come back empty, since the system can be absent when a group is
    // disabled.
    if (auto* layout = World::Current().FindSystem<LayoutSystem>()) layout->RemoveGroup(this);
}

void LayoutGroup::CollectChildren() {
    // Cleared before the early return, so a group without a rect ends up with no children instead
    // of stale ones.
    rectChildren_.clear();
    RectTransform* self = rectTransform();
    if (!self) return;
    for (Transform* t : self->children()) {
        auto* child = ComponentCast<RectTransform>(t);
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(*child->gameObject())) continue;
        rectChildren_.push_back(child);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchor's number encodes a 3 by 3 table: value 5 has column 2 and row 1, giving 1.0
    // horizontally and 0.5 vertically.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* self = rectTransform();
    float available = self ? self->rect().size()[axis] : 0.0f;
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    // With 300 available, 200 required including a left padding of 10, and centered alignment, the
    // content starts at 10 + 50 = 60. Content that is too large gives a negative surplus and moves
    // the start back.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Base<UIBehaviour>();
    t.Field("padding", &LayoutGroup::padding);
    t.Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace engine
