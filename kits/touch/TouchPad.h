#pragma once
// A touch pad: a finger (or the left mouse button when no finger is down) that presses inside
// the pad's zone and moves feeds its movement to two virtual axes, "TX" and "TY" by default:
// pixels moved this frame × sensitivity. The axes read 0 while the pointer rests or is up.
#include <memory>
#include <string>

#include "engine/core/Script.h"
#include "engine/math/Rect.h"
#include "kits/touch/VirtualAxis.h"

namespace kits {

class TouchPad : public engine::Script {
public:
    std::string horizontalAxisName = "TX";
    std::string verticalAxisName = "TY";
    float sensitivity = 0.1f;
    engine::Rect zone;  // screen pixels; an empty zone is the whole screen

    int pointerId() const { return pointerId_; }  // -1 when nothing holds the pad
    float horizontal() const { return horizontal_ ? horizontal_->value : 0.0f; }
    float vertical() const { return vertical_ ? vertical_->value : 0.0f; }

    virtual bool Contains(engine::Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TouchPad>& t);

private:
    void Set(engine::Vector2 delta);
    void Free();

    std::shared_ptr<VirtualAxis> horizontal_;
    std::shared_ptr<VirtualAxis> vertical_;
    int pointerId_ = -1;
    engine::Vector2 lastMouse_;
};

}  // namespace kits
