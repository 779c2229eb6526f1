#pragma once
// Base of components of which one per scene is wanted and found on demand (the panel stack).
// The first one created registers itself; a later one removes its own object. Instance never
// creates one.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/World.h"

template <class T>
class wSingleton : public engine::Script {
public:
    // The registered instance; while there is none alive, the first active one in the loaded
    // scenes (which may be none).
    static T* Instance() {
        if (!m_instance) m_instance = engine::FindObjectOfType<T>();
        return m_instance.get();
    }

    void Awake() override {
        if (!m_instance) {
            m_instance = static_cast<T*>(this);
            return;
        }
        if (m_instance.get() != this) engine::Destroy(gameObject());
    }

protected:
    static inline engine::Ref<T> m_instance;
};
