/*
 * Looks up components by type name, either across the current world or upward from one object.
 */
#include "levels/nodes/BodyNodeSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

engine::Component* BodyNodeSupport::FindInScene(std::string_view typeName) {
    auto found = engine::World::Current().FindObjectsOfType(typeName);
    return found.empty() ? nullptr : found.front();
}

engine::Component* BodyNodeSupport::FindInParents(engine::GameObject* object, std::string_view typeName) {
    // The walk begins at the object itself, so its own component wins over a parent's; a null
    // object skips the loop.
    for (engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (engine::Component* found = t->gameObject()->GetComponent(typeName)) return found;
    return nullptr;
}
