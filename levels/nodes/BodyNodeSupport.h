#pragma once
// What the body and crane nodes share: the side-mission marker on their bay, and the level's
// parts that other rooms own, reached by their registered type names (the random prop of a body
// bay, the free-ride truck manager) so a build without them still runs the node.
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class BodyNodeSupport {
public:
    // The first component of that type in the running scenes, or null.
    static engine::Component* FindInScene(std::string_view typeName);
    // The component of that type on `object` or one of its parents, or null.
    static engine::Component* FindInParents(engine::GameObject* object, std::string_view typeName);
};
