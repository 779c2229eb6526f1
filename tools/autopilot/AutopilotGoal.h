#pragma once
// Where the autopilot is heading: the running mission's nearest main target, read the way the
// mission arrow reads it, and what kind of place it is. A guide point is a gate to drive through
// (either way); a parking node's bay is a place to stop in, lined up with the bay (facing its
// forward axis when the bay demands it); anything else is a point to stop at.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class ParkArea;

struct AutopilotGoal {
    enum class Kind { None, Gate, Bay, Point };

    Kind kind = Kind::None;
    engine::Ref<engine::Transform> source;  // the mission node (or the override's marker)
    engine::Ref<ParkArea> bay;
    engine::Vector3 position;
    engine::Vector3 forward{0, 0, 1};
    bool needDir = false;

    bool valid() const { return kind != Kind::None; }
    // Same place to go: the same node, bay and kind; goals without a node compare by place.
    bool SameAs(const AutopilotGoal& other) const {
        if (kind != other.kind || source.get() != other.source.get() || bay.get() != other.bay.get())
            return false;
        return source || (position - other.position).sqrMagnitude() < 1e-4f;
    }

    // The nearest main target of the running level seen from `from`; None without one.
    static AutopilotGoal FromMission(engine::Transform* from);
    // What kind of goal a target transform is.
    static AutopilotGoal Classify(engine::Transform* target);
    static const char* KindName(Kind kind);
};
