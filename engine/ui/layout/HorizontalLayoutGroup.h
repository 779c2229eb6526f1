#pragma once
// Children in one row, left to right.
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& t);
};

}  // namespace engine
