#include "engine/routine/Routine.h"

#include "engine/routine/RoutineTask.h"

namespace engine {

std::coroutine_handle<> detail::RoutineFinal::await_suspend(RoutineFrame frame) const noexcept {
    RoutinePromise& promise = frame.promise();
    if (!promise.parent) return std::noop_coroutine();  // back to the scheduler
    if (promise.task) promise.task->leaf = promise.parent;
    return promise.parent;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(detail::RoutineFrame parent) const noexcept {
    // The child joins the parent's task, so its waits, stops and errors go through the same entry.
    detail::RoutinePromise& promise = child.promise();
    promise.task = parent.promise().task;
    promise.parent = parent;
    if (promise.task) promise.task->leaf = child;
    return child;
}

void Routine::Awaiter::await_resume() const {
    if (!child) return;
    if (std::exception_ptr error = std::exchange(child.promise().error, nullptr)) std::rethrow_exception(error);
}

}  // namespace engine
