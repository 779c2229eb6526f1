#pragma once
// A kept service object made from its template when the game ships one, else from a fresh object
// with the component's built-in settings.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Instantiate.h"

namespace engine {

// The component T of an instance of the template at `templatePath`; a fresh object with T when the
// template is missing or has no T. The object is named `name` either way.
template <class T>
T* InstantiateOrCreate(std::string_view templatePath, const std::string& name) {
    GameObject* object = Resources::Resolve(templatePath, {".json"}) ? InstantiatePath(templatePath) : nullptr;
    T* made = object ? object->GetComponent<T>() : nullptr;
    if (!made) {
        if (object) Destroy(object);
        object = GameObject::Create(name);
        made = object->AddComponent<T>();
    }
    object->name = name;
    return made;
}

}  // namespace engine
