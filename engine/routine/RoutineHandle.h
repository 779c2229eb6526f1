#pragma once
// Weak handle to a started routine: tells whether it still runs and can stop it. A default
// handle refers to nothing; a handle outliving its routine (or the world) is simply not running.
#include <memory>

#include "engine/routine/RoutineDetail.h"

namespace engine {

class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop();

    // `co_await handle` inside a routine waits until that routine has ended.
    struct Awaiter {
        std::weak_ptr<detail::RoutineTask> target;
        bool await_ready() const noexcept;
        bool await_suspend(detail::RoutineFrame frame) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{task_}; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> task_;
};

}  // namespace engine
