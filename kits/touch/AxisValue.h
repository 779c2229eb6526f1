#pragma once
// The value of a virtual axis. It reads and assigns like a float; while the axis is registered,
// an assignment that makes it zero or non-zero updates its name's count in the touch registry,
// so reading a name that no control presses costs nothing however many controls share it.
#include <cmath>
#include <memory>

namespace kits {

class AxisValue {
public:
    // Magnitudes at or below this count as "not pressed".
    static constexpr float kThreshold = 1e-8f;

    AxisValue() = default;
    ~AxisValue() { *this = 0.0f; }
    AxisValue(const AxisValue&) = delete;
    AxisValue& operator=(const AxisValue&) = delete;

    AxisValue& operator=(float v) {
        const bool was = Pressed(value_), now = Pressed(v);
        value_ = v;
        if (pressedCount_ && was != now) *pressedCount_ += now ? 1 : -1;
        return *this;
    }
    operator float() const { return value_; }
    bool pressed() const { return Pressed(value_); }

private:
    friend class TouchAxisRegistry;
    static bool Pressed(float v) { return std::fabs(v) > kThreshold; }
    float value_ = 0.0f;
    std::shared_ptr<int> pressedCount_;  // the registry's count for the axis's name, while registered
};

}  // namespace kits
