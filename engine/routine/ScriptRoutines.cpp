// The script side of step routines: every call goes to the current world's scheduler.
#include "engine/core/Script.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Without a world the refused routine's frame is freed with the parameter, and its body never
// runs.
RoutineHandle Script::StartCoroutine(Routine routine) {
    World* world = World::TryCurrent();
    if (!world) {
        LogError("Coroutine couldn't be started because no world is running", this);
        return {};
    }
    return world->GetSystem<RoutineScheduler>().Start(*this, std::move(routine));
}

// Does nothing without a world or scheduler. The scheduler checks that this script started the
// routine, and leaves another's running with a warning.
void Script::StopCoroutine(const RoutineHandle& handle) {
    World* world = World::TryCurrent();
    if (RoutineScheduler* scheduler = world ? world->FindSystem<RoutineScheduler>() : nullptr)
        scheduler->Stop(*this, handle);
}

// Stops only what this script started; routines of other scripts go on, even on the same object.
void Script::StopAllCoroutines() {
    World* world = World::TryCurrent();
    if (RoutineScheduler* scheduler = world ? world->FindSystem<RoutineScheduler>() : nullptr)
        scheduler->StopAll(*this);
}

}  // namespace engine
