/*
 * Turns each wait into a Park call on the scheduler, found through the task in the awaiting
 * frame's promise. The wait types differ in the kind they pass and in await_ready: only the two
 * conditional ones may skip the suspension there.
 */
#include "engine/routine/RoutineWaits.h"

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineTask.h"

namespace engine {
namespace {

using detail::WaitKind;

// False (go straight on) for a frame no scheduler runs; only started routines ever get here.
bool Park(detail::RoutineFrame frame, WaitKind kind, double seconds = 0.0,
          const std::function<bool()>* condition = nullptr) {
    detail::RoutineTask* task = frame.promise().task;
    if (!task || !task->scheduler) return false;
    task->scheduler->Park(*task, kind, seconds, condition);
    return true;
}

bool HasCondition(const std::function<bool()>& condition, const char* wait) {
    if (condition) return true;
    LogError(std::string(wait) + " was given no condition; the routine goes straight on");
    return false;
}

}  // namespace

bool NextFrame::await_suspend(detail::RoutineFrame frame) const noexcept { return Park(frame, WaitKind::NextFrame); }

bool WaitForSeconds::await_suspend(detail::RoutineFrame frame) const noexcept {
    // The float widens to double: 0.1f becomes about 0.1000000015, an excess the scheduler's time
    // slack covers.
    return Park(frame, WaitKind::GameTime, seconds);
}

bool WaitForSecondsRealtime::await_suspend(detail::RoutineFrame frame) const noexcept {
    return Park(frame, WaitKind::RealTime, seconds);
}

bool WaitForEndOfFrame::await_suspend(detail::RoutineFrame frame) const noexcept {
    return Park(frame, WaitKind::EndOfFrame);
}

bool WaitForFixedUpdate::await_suspend(detail::RoutineFrame frame) const noexcept {
    return Park(frame, WaitKind::FixedUpdate);
}

// A missing condition counts as ready, so await_suspend never parks an empty function; one that
// already holds skips the wait.
bool WaitUntil::await_ready() const { return !HasCondition(condition, "WaitUntil") || condition(); }

bool WaitUntil::await_suspend(detail::RoutineFrame frame) const noexcept {
    // Only the address is passed, so this object must stay in place until the wait ends; a
    // co_await temporary does, inside the suspended frame.
    return Park(frame, WaitKind::Until, 0.0, &condition);
}

bool WaitWhile::await_ready() const { return !HasCondition(condition, "WaitWhile") || !condition(); }

bool WaitWhile::await_suspend(detail::RoutineFrame frame) const noexcept {
    return Park(frame, WaitKind::While, 0.0, &condition);
}

}  // namespace engine
