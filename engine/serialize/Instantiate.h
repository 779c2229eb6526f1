#pragma once
// Making objects at run time: from a template, or as a copy of an object already in a scene.
// Instances are named "<name>(Clone)". They get Awake/OnEnable only once the whole tree exists,
// fields set and children in place. Null input is logged and gives null.
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/serialize/Template.h"

namespace engine {

// The template's root pose is local to `parent`, or taken as the world pose when
// worldPositionStays is set.
GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<Template>& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Without a parent the copy keeps the original's world pose; with one it takes the original's
// local pose under the new parent unless worldPositionStays.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Loads the template at a resource path and instantiates it; null, logged, when there is none.
GameObject* InstantiatePath(std::string_view templatePath, Transform* parent = nullptr);

namespace detail {
// Copies the component's object and gives the copy of the component.
Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays);
Component* InstantiateComponent(Component* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent);
}  // namespace detail

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* component, Transform* parent = nullptr, bool worldPositionStays = false) {
    return dynamic_cast<T*>(detail::InstantiateComponent(component, parent, worldPositionStays));
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* component, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return dynamic_cast<T*>(detail::InstantiateComponent(component, position, rotation, parent));
}

}  // namespace engine
