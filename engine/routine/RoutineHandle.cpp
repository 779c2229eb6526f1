/*
 * Reaches a started routine's task through a weak pointer, so a handle never keeps the task alive;
 * stopping and waiting go to the task's own scheduler.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineTask.h"

namespace engine {
namespace {

bool HasEnded(const detail::RoutineTask* task) { return !task || task->stopped || task->finished; }

}  // namespace

bool RoutineHandle::IsRunning() const { return !HasEnded(task_.lock().get()); }

void RoutineHandle::Stop() {
    if (auto task = task_.lock()) task->scheduler->Stop(*task);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return HasEnded(target.lock().get()); }

bool RoutineHandle::Awaiter::await_suspend(detail::RoutineFrame frame) const {
    detail::RoutineTask* self = frame.promise().task;
    auto awaited = target.lock();
    // False lets the awaiting routine go on at once, either because no scheduler runs it or
    // because the target has ended.
    if (!self || HasEnded(awaited.get())) return false;
    if (awaited.get() == self) {
        // It would wait forever.
        LogError("A routine can't wait for its own end; it goes straight on", self->owner.get());
        return false;
    }
    self->scheduler->ParkUntilEnded(*self, target);
    return true;
}

}  // namespace engine
