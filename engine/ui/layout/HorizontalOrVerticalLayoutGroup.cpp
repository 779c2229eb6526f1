/*
 * Computes the size totals of a row or column and then divides the real rect among the children.
 * The input step stores min, preferred and flexible totals per axis, and the layout step compares
 * them with the rect's size to decide between squeezing, aligning and stretching. Totals for an
 * axis must therefore be calculated before its children are set. Both steps get child sizes from
 * the same helper, so they agree on what each child asked for.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A child whose size isn't controlled reports its current size as both min and preferred, so it is
// never squeezed in the totals.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force expand gives each child at least one share of the surplus; a larger flexible size of
    // its own is kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Ordered() const {
    // Reverses a copy, so the collected list keeps hierarchy order for the next pass.
    std::vector<RectTransform*> list = rectChildren_;
    if (reverseArrangement) std::reverse(list.begin(), list.end());
    return list;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the line of children: for a row (isVertical false) that is
    // axis 1, for a column axis 0.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the largest child decides, so the padding is added per child instead
            // of summing sizes.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, including the last; an empty group has none to take
    // back.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetTotals(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = self->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    float axisPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<RectTransform*> children = Ordered();

    if (alongOtherAxis) {
        float innerSize = size - axisPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With an inner size of 180, a child with min 50 and preferred 100 gets 100, or 180
            // when flexible. The min wins even if the inner size is smaller.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is only aligned within the space reserved for
                // it.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    float surplus = size - PreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child to absorb the surplus, the whole block shifts by the alignment.
        // StartOffset adds the padding itself, so it is taken out of the preferred total here.
        if (FlexibleSize(axis) == 0.0f)
            pos = StartOffset(axis, PreferredSize(axis) - axisPadding);
        else
            flexibleMultiplier = surplus / FlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero, and the factor then stays 0. Otherwise min 100, preferred
    // 200 and a size of 150 give 0.5, so each child sits halfway between its two sizes.
    if (MinSize(axis) != PreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // The flexible part counts only when there is surplus: 60 spare over a flexible total of 3
        // makes 20 per share, so a child with flexible 2 grows by 40.
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the computed slot, not by the child's real size, so children of uncontrolled
        // size still keep to their slots.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    t.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

}  // namespace engine
