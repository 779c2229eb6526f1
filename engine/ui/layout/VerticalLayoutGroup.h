#pragma once
// Children in one column, top to bottom.
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
    static void Describe(TypeBuilder<VerticalLayoutGroup>& t);
};

}  // namespace engine
