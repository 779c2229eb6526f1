#include "engine/core/MoveWatch.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

const std::vector<Transform*>& MoveWatch::Take() {
    taken_.clear();
    taken_.swap(moved_);
    for (Transform* t : taken_) {
        t->moveQueued_ = false;
        // A dirty pose would swallow the next change (MarkDirty stops at dirty nodes).
        (void)t->localToWorldMatrix();
    }
    return taken_;
}

void MoveWatch::Forget(const Transform* t) {
    auto it = std::find(moved_.begin(), moved_.end(), t);
    if (it != moved_.end()) moved_.erase(it);
}

}  // namespace engine
