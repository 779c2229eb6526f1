#pragma once
// One entry of the named-axis table: which keys or mouse movement drive an axis and how its
// smoothed value follows them. Several entries may share a name; the strongest one is read.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

enum class InputAxisSource { Keys, MouseX, MouseY, ScrollWheel };

struct InputAxisSettings {
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    float gravity = 3.0f;      // units per second back to 0 when nothing is held
    float sensitivity = 3.0f;  // units per second towards the target (a scale for mouse axes)
    float dead = 0.001f;       // smaller magnitudes read 0
    bool snap = true;          // jump to 0 first when the opposite direction is pressed
    bool invert = false;
    InputAxisSource source = InputAxisSource::Keys;
};

// The game's table: the usual keyboard and mouse axes plus the names its controls feed
// ("LeftHorizontal", "LeftVertical", "TX", "TY", which no key drives).
std::vector<InputAxisSettings> DefaultInputAxes();

}  // namespace engine
