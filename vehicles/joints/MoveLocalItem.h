#pragma once
// A joint item whose value is one component of its root's local position (a cord, a fork lift).
#include "vehicles/joints/JointItem.h"

class MoveLocalItem : public JointItems::JointItem {
public:
    void Init() override;
    void SetCurrentValue(float value) override;
    static void Describe(engine::TypeBuilder<MoveLocalItem>& t);
};
