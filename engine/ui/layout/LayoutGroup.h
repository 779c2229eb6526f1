#pragma once
// Base of the layout groups: places the object's active children (those with a RectTransform and
// not ignoring layout) inside its rect minus the padding. The layout pass calls, per axis
// (horizontal first), CalculateLayoutInput on every group from the innermost out, then SetLayout
// from the outermost in; so nested groups size their parents, and parents place their children.
#include <vector>

#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Totals of the last CalculateLayoutInput, as this group's own size wishes.
    float MinSize(int axis) const override { return totalMin_[axis & 1]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis & 1]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis & 1]; }
    int LayoutPriority() const override { return 0; }

    // Positions (and, where the group controls them, sizes) the children on one axis.
    virtual void SetLayout(int axis) = 0;

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    // Refreshes rectChildren(); groups call it when the horizontal input is calculated.
    void CollectChildren();
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (padding excluded) starts, given the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetTotals(float min, float preferred, float flexible, int axis);
    // Places a child from the top-left corner of this rect: pos from the left / top edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
