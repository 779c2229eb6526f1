#pragma once
// The mission arrow's target lists of the running level: a node adds its transform when it starts
// (to the side list when it is a side mission) and takes it out when it completes. Without a
// running level rule there is nothing to point at, and the calls only log.
namespace engine {
class Transform;
}

class MissionTargets {
public:
    static void Add(engine::Transform* target, bool isOther);
    // One entry of the target, the first found.
    static void Remove(engine::Transform* target, bool isOther);
};
