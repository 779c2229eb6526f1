#pragma once
// GetComponent<T> on one object, asked once a frame by the autopilot: looked up again only when
// the object changes, a component was attached somewhere since, or the one found was destroyed.
#include "engine/core/ComponentCensus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class CachedComponent {
public:
    T* Of(engine::GameObject* owner) {
        const unsigned long long attached = engine::ComponentsAttached();
        if (!owner || owner != owner_.get() || attached != attached_ || (had_ && !found_)) {
            owner_ = owner;
            attached_ = attached;
            found_ = owner ? owner->GetComponent<T>() : nullptr;
            had_ = static_cast<bool>(found_);
        }
        return found_.get();
    }

private:
    engine::Ref<engine::GameObject> owner_;
    unsigned long long attached_ = ~0ull;
    engine::Ref<T> found_;
    bool had_ = false;
};
