#pragma once
// A step routine: a coroutine a script starts and the engine resumes frame by frame.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
//
// A Routine owns its frame until it is started or awaited (`co_await Other()` runs the other
// routine to its end, then goes on; stopping the outer one stops it too).
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routine/RoutineDetail.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineWaits.h"

namespace engine {

class Routine;

namespace detail {

// Hands control back to the routine that awaited this one, or to the scheduler.
struct RoutineFinal {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineTask* task = nullptr;  // set once started, or once awaited by a started routine
    RoutineFrame parent;          // the routine awaiting this one, if any
    std::exception_ptr error;     // passed on to the parent, or logged by the scheduler

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    RoutineFinal final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True while it holds a frame that has neither run nor been handed to anyone.
    bool CanStart() const noexcept { return frame_ && !frame_.done() && !frame_.promise().task; }

    // Runs the awaited routine inside the awaiting one; its exception, if any, comes out here.
    struct Awaiter {
        detail::RoutineFrame child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(detail::RoutineFrame parent) const noexcept;
        void await_resume() const;
    };
    Awaiter operator co_await() const noexcept { return Awaiter{frame_}; }

    // Gives the frame to the caller (the scheduler owns it from then on).
    detail::RoutineFrame Release() noexcept { return std::exchange(frame_, {}); }

private:
    friend struct detail::RoutinePromise;
    explicit Routine(detail::RoutineFrame frame) : frame_(frame) {}
    void Reset() noexcept {
        if (frame_) frame_.destroy();
        frame_ = {};
    }
    detail::RoutineFrame frame_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
    return Routine(RoutineFrame::from_promise(*this));
}

}  // namespace engine
