#pragma once
// Hears which transforms moved, so a system caching world-space data of many objects (culling
// boxes) does its work for the few that moved instead of asking every object every frame.
// A watched transform is listed once at the first change of its world pose (its own, a parent's
// or an ancestor's) after each Take(); Take() brings the listed poses up to date so that the
// next change is heard again.
#include <cstddef>
#include <vector>

namespace engine {

class Transform;

class MoveWatch {
public:
    MoveWatch() = default;
    MoveWatch(const MoveWatch&) = delete;
    MoveWatch& operator=(const MoveWatch&) = delete;
    // The owner unwatches every transform before the watch goes (a transform keeps a pointer).
    ~MoveWatch() = default;

    // The transforms that moved since the last call, each once, in the order they first moved.
    // The returned list is valid until the next call.
    const std::vector<Transform*>& Take();

private:
    friend class Transform;
    void Forget(const Transform* t);

    std::vector<Transform*> moved_;
    std::vector<Transform*> taken_;
};

}  // namespace engine
