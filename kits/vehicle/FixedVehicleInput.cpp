#include "kits/vehicle/FixedVehicleInput.h"

namespace kits {

float FixedVehicleInput::GetAxis(std::string_view name) {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool FixedVehicleInput::GetButton(std::string_view name) {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second;
}

bool FixedVehicleInput::GetKeyDown(engine::KeyCode key) { return keys_.erase(key) > 0; }

}  // namespace kits
