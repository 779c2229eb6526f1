#pragma once
// Steering by two arrow buttons: the "Horizontal" axis ramps towards +1 while the right button is
// held, -1 for the left, towards the button pressed last while both are, and back to 0 when none
// is, at a set rate per second.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/touch/VirtualAxis.h"

class HoldButton;

class MobileButtonDirHandle : public engine::Script {
public:
    std::string axisName = "Horizontal";
    float responseSpeed = 3.0f;        // units per second while a button is held
    float returnToCentreSpeed = 3.0f;  // units per second back to 0
    engine::Ref<HoldButton> addButton;  // right
    engine::Ref<HoldButton> subButton;  // left

    float nowValue = 0.0f;
    bool isAdd = false;
    bool isSub = false;
    int lastDir = 1;  // +1 or -1: the button pressed last

    void OnAddDown();
    void OnAddUp();
    void OnSubDown();
    void OnSubUp();

    float value() const { return axis_ ? axis_->value : 0.0f; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<MobileButtonDirHandle>& t);

private:
    std::shared_ptr<kits::VirtualAxis> axis_;
};
