#pragma once
// Side missions show red on the mini-map: the `uiColor` of the mini-map marker on the given
// object becomes pure red. An object without a marker is left alone.
namespace engine {
class GameObject;
}

class SideMissionMarker {
public:
    // True when a marker was found and painted.
    static bool Paint(engine::GameObject* holder);
};
