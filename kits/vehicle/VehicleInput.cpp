/*
 * Supplies the default driver input by passing axes to the touch kit and buttons and keys to the
 * engine's input.
 */
#include "kits/vehicle/VehicleInput.h"

#include "engine/input/Input.h"
#include "kits/touch/TouchInput.h"

namespace kits {
namespace {

class DeviceVehicleInput final : public VehicleInput {
public:
    float GetAxis(std::string_view name) override { return TouchInput::GetAxis(name); }
    bool GetButton(std::string_view name) override { return engine::Input::GetButton(name); }
    bool GetKeyDown(engine::KeyCode key) override { return engine::Input::GetKeyDown(key); }
};

}  // namespace

VehicleInput& VehicleInput::Device() {
    // Built on the first call and shared by later callers.
    static DeviceVehicleInput device;
    return device;
}

}  // namespace kits
