#pragma once
// A named axis value that an on-screen control owns and registers with the touch registry while
// it is enabled.
#include <string>

namespace kits {

struct VirtualAxis {
    explicit VirtualAxis(std::string axisName) : name(std::move(axisName)) {}
    std::string name;
    float value = 0.0f;
};

}  // namespace kits
