#pragma once
// The per-world store behind VirtualInput, so every world (and every test) starts empty.
#include <map>
#include <string>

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
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, Button, std::less<>> buttons;
};

}  // namespace engine
