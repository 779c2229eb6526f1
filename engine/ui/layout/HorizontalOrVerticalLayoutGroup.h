#pragma once
// Lays children out in one row or one column. Along the row, children get their preferred sizes
// (squeezed towards their min sizes when space is short) and share any surplus by flexible size;
// across it, they fill the padded rect up to their preferred size (or fully when flexible).
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Off: the group only moves the child and keeps its size on that axis.
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;
    std::vector<RectTransform*> Ordered() const;
};

}  // namespace engine
