#pragma once
// The raw device picture a backend keeps up to date: what is held, where the fingers are. The
// InputSystem turns it into per-frame edges, touch phases and smoothed axes.
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DeviceFinger {
    int fingerId = 0;
    Vector2 position;
    bool canceled = false;  // the system took the touch away (reported once as Canceled)
};

struct DeviceState {
    std::bitset<kKeyCodeCount> keys;  // held keys; mouse buttons are Mouse0..Mouse2
    Vector2 mousePosition;
    Vector2 scrollDelta;               // this frame only: a backend writes it on every poll
    std::vector<DeviceFinger> fingers; // fingers on the screen, in the order they touched down
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    // Values forced onto named axes and buttons (scripted play); they win over the keys.
    std::map<std::string, float, std::less<>> axisOverrides;
    std::map<std::string, bool, std::less<>> buttonOverrides;
};

}  // namespace engine
