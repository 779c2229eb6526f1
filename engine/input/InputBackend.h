#pragma once
// Where device input comes from: a window backend (SDL) or a script. Polled once per frame at the
// start of the frame; it brings the device state up to date.
#include "engine/input/DeviceState.h"

namespace engine {

class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(DeviceState& device) = 0;
};

}  // namespace engine
