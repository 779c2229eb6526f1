#pragma once
// Picks the wanted object or component out of a resolved reference.
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Codec<Ref<T>>::Pick(const ResolvedRef& r) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return r.object ? r.object : (r.component ? r.component->gameObject() : nullptr);
    } else if constexpr (std::is_same_v<T, Object>) {
        return r.component ? static_cast<Object*>(r.component) : r.object;
    } else {
        if (r.component) return dynamic_cast<T*>(r.component);
        return r.object ? r.object->template GetComponent<T>() : nullptr;
    }
}

}  // namespace engine
