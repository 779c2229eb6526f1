#pragma once
// The first component of a type on an active object, the one FindObjectsOfType would list first,
// without walking every object each frame: the components are gathered again only after a
// component was attached somewhere (new objects come that way too); in between, only their
// objects' active state is read. Destroyed ones drop out by themselves.
#include <vector>

#include "engine/core/ComponentCensus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

template <class T>
T* FirstActiveOfType() {
    struct Gathered {
        unsigned long long attached = ~0ull;
        const engine::World* world = nullptr;
        std::vector<engine::Ref<T>> all;  // in the world's object order, inactive ones too
    };
    thread_local Gathered gathered;
    engine::World& world = engine::World::Current();
    const unsigned long long attached = engine::ComponentsAttached();
    if (attached != gathered.attached || &world != gathered.world) {
        gathered.attached = attached;
        gathered.world = &world;
        gathered.all.clear();
        for (T* t : world.FindObjectsOfType<T>(true)) gathered.all.emplace_back(t);
    }
    for (const engine::Ref<T>& ref : gathered.all)
        if (T* t = ref.get(); t && t->gameObject()->activeInHierarchy()) return t;
    return nullptr;
}
