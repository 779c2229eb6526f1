#pragma once
// One button of a D-pad: while a pointer holds it, its virtual axis reads AxisMultiplier (clamped
// to -1..1). Games derive from it to add their own press rules.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/math/Rect.h"
#include "kits/touch/VirtualAxis.h"

namespace kits {

class DpadButton : public engine::Script {
public:
    std::string AxisName = "Horizontal";
    float AxisMultiplier = 1.0f;
    int LastFingerId = -1;  // the pointer holding it, -1 when free
    // Screen rectangles (pixels) that count as this button.
    std::vector<engine::Rect> rects;

    // Made on first enable under AxisName; stays the same object afterwards.
    const std::shared_ptr<VirtualAxis>& axis() const { return axis_; }
    float value() const { return axis_ ? axis_->value : 0.0f; }

    virtual bool Contains(engine::Vector2 screenPoint) const;
    virtual void Press(engine::Vector2 screenPoint, int pointerId);
    // Frees the button when this pointer holds it.
    virtual void Release(int pointerId);
    // Frees the button whoever holds it (also when it is disabled).
    virtual void ForceRelease();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<DpadButton>& t);

protected:
    void SetValue(float v);

private:
    std::shared_ptr<VirtualAxis> axis_;
};

}  // namespace kits
