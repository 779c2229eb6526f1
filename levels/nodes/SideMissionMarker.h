#pragma once
// Side missions show red on the mini-map: the `uiColor` of the mini-map marker component on the
// given object becomes pure red. The marker is reached by its registered type and field names, so
// an object without one, or a build without the mini-map, is left alone.
#include <string>

namespace engine {
class GameObject;
}

class SideMissionMarker {
public:
    // The mini-map's marker type; tests put a stand-in's name here.
    static inline std::string markerType = "MiniMapPoint";
    static constexpr const char* kColorField = "uiColor";

    // True when a marker was found and painted.
    static bool Paint(engine::GameObject* holder);
};
