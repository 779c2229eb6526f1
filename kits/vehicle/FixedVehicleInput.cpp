/*
 * Keeps axes and buttons set from code until they are overwritten, but hands out each key press
 * once.
 */
#include "kits/vehicle/FixedVehicleInput.h"

#include <algorithm>

namespace kits {

void FixedVehicleInput::PressKey(engine::KeyCode key) {
    // Two presses before a read count as one, so the single erase in GetKeyDown leaves nothing
    // behind.
    if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys_.push_back(key);
}

float FixedVehicleInput::GetAxis(std::string_view name) {
    for (const auto& [n, v] : axes_)
        if (n == name) return v;
    return 0.0f;
}

bool FixedVehicleInput::GetButton(std::string_view name) {
    for (const auto& [n, held] : buttons_)
        if (n == name) return held;
    return false;
}

bool FixedVehicleInput::GetKeyDown(engine::KeyCode key) {
    auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it == keys_.end()) return false;
    keys_.erase(it);
    return true;
}

}  // namespace kits
