#pragma once
// Where the car controller takes its driver's input from. By default that is the device and the
// touch controls: named axes through the touch kit's registry (a non-zero device axis first, then
// the on-screen controls), the device button "Fire2" and the key I. AI drivers and tests hand the
// controller another source.
#include <string_view>

#include "engine/input/KeyCode.h"

namespace kits {

class VehicleInput {
public:
    virtual ~VehicleInput() = default;
    // "Vertical" (pedal: + drive, - brake and reverse), "Horizontal" (steering), "Jump" (brake).
    virtual float GetAxis(std::string_view name) = 0;
    virtual bool GetButton(std::string_view name) = 0;
    virtual bool GetKeyDown(engine::KeyCode key) = 0;

    // The device and touch controls of the current world.
    static VehicleInput& Device();
};

}  // namespace kits
