#pragma once
// Delivers an event to the handlers of one kind on an object, or on the first object up the
// parent chain that has one. Only enabled components on active objects count. A handler that
// throws is logged and the others still run; handlers may destroy or move objects meanwhile.
#include <exception>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace engine {

struct ExecuteEvents {
    template <class H>
    static bool HasHandler(const GameObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (size_t i = 0; i < object->componentCount(); ++i) {
            Component* c = object->componentAt(i);
            if (ComponentCast<H>(c) && c->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // Calls `call(handler)` on every enabled handler of kind H on the object; true if any ran.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!object || !object->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (size_t i = 0; i < object->componentCount(); ++i) {
            Component* c = object->componentAt(i);
            if (ComponentCast<H>(c) && c->isActiveAndEnabled()) handlers.emplace_back(c);
        }
        for (auto& ref : handlers) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            try {
                call(*ComponentCast<H>(c));
            } catch (const std::exception& ex) {
                LogError(std::string("UI event handler failed: ") + ex.what(), c);
            } catch (...) {
                LogError("UI event handler failed", c);
            }
        }
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor with a handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            if (HasHandler<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Executes on GetEventHandler<H>(object); returns the object that handled it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, call);
        return target;
    }
};

}  // namespace engine
