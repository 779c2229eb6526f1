#pragma once
// The components of a type, the ones FindObjectsOfType would list, without walking every object
// each frame: the components are gathered again only after a component was attached somewhere
// (new objects come that way too); in between, only their objects' active state is read.
// Destroyed ones drop out by themselves.
#include <vector>

#include "engine/core/ComponentCensus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

// Every component of the type in the current world, in the world's object order, inactive ones
// too; entries may be destroyed ones (null). Valid until the next call for the same type.
template <class T>
const std::vector<engine::Ref<T>>& GatheredOfType() {
    struct Gathered {
        unsigned long long attached = ~0ull;
        const engine::World* world = nullptr;
        std::vector<engine::Ref<T>> all;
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
    return gathered.all;
}

// The first one on an active object: what FindObjectsOfType(...).front() would give.
template <class T>
T* FirstActiveOfType() {
    for (const engine::Ref<T>& ref : GatheredOfType<T>())
        if (T* t = ref.get(); t && t->gameObject()->activeInHierarchy()) return t;
    return nullptr;
}
