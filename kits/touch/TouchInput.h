#pragma once
// What game code reads: named axes through the touch registry of the current world.
#include <memory>
#include <string_view>

#include "kits/touch/VirtualAxis.h"

namespace kits {

class TouchInput {
public:
    static float GetAxis(std::string_view name);
    static void RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
    static void UnregisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
};

}  // namespace kits
