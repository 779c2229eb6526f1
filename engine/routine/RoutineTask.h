#pragma once
// Book-keeping for one started routine: its frames, its owner and what it waits for. Only the
// routine system looks inside.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class RoutineScheduler;
}

namespace engine::detail {

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    RoutineFrame root;  // owned; destroying it destroys every awaited child too
    RoutineFrame leaf;  // innermost frame: the one to resume

    Ref<Script> owner;
    const Component* ownerKey = nullptr;  // still valid as a key after the owner is gone
    RoutineTask* prevOfOwner = nullptr;   // the owner's routines form a list, for stopping them all
    RoutineTask* nextOfOwner = nullptr;
    bool linked = false;

    WaitKind wait = WaitKind::None;
    int frame = 0;     // frame count when it suspended
    double due = 0.0;  // for the timed waits
    const std::function<bool()>* condition = nullptr;  // lives in the suspended frame
    std::weak_ptr<RoutineTask> awaited;

    bool running = false;   // its code is on the call stack: its frames must not be destroyed
    bool stopped = false;   // asked to stop; ends as soon as it is not running
    bool finished = false;  // frames gone; freed after the current pass
};

}  // namespace engine::detail
