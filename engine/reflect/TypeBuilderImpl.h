/*
 * Links a type to its base entry and installs the factories and pointer casts that fit its kind.
 */
#pragma once
// The parts of TypeBuilder that need the registry and the component classes.
#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "Base<B>() needs B to be a base class of T");
    // Registers B on demand. The stored address stays valid because the registry holds each
    // TypeInfo through a unique_ptr.
    info_.base = &registry_.template Register<B>();
    return *this;
}

template <class T>
void TypeBuilder<T>::Prepare() {
    if constexpr (std::is_base_of_v<Component, T>) {
        info_.isComponent = true;
        // The cast may shift the address under multiple inheritance, so it must happen here, where
        // T is known.
        info_.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info_.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    } else if constexpr (std::is_default_constructible_v<T>) {
        // A record without a default constructor gets no factory.
        info_.createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
}

template <class T>
void TypeBuilder<T>::ReportBadArgument(const std::string& method) {
    LogError("Call of " + method + ": the argument does not fit its parameter");
}

}  // namespace engine
