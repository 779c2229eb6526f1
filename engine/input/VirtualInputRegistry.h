#pragma once
// The per-world store behind VirtualInput, so every world (and every test) starts empty.
#include <string>

#include "engine/core/StringMap.h"

namespace engine {

class World;

class VirtualInputRegistry {
public:
    explicit VirtualInputRegistry(World&) {}

    struct Button {
        bool pressed = false;
        int pressedFrame = -5;
        int releasedFrame = -5;
    };
    StringMap<float> axes;
    StringMap<Button> buttons;
};

}  // namespace engine
