#pragma once
// A named axis value that an on-screen control owns and registers with the touch registry while
// it is enabled.
#include <string>

#include "kits/touch/AxisValue.h"

namespace kits {

struct VirtualAxis {
    explicit VirtualAxis(std::string axisName) : name(std::move(axisName)) {}
    std::string name;
    AxisValue value;
};

}  // namespace kits
