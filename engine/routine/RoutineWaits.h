#pragma once
// What a routine can wait for: `co_await NextFrame{}`, `co_await WaitForSeconds(0.5f)`, ...
// Timed and conditional waits are checked once a frame after Update, never in the frame they
// began; the fixed-step and end-of-frame waits resume in the next pass of their phase.
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/routine/RoutineDetail.h"

namespace engine {

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

// Game time: scaled, so it never completes while the time scale stays 0.
struct WaitForSeconds {
    template <class T>
        requires std::is_arithmetic_v<T>
    explicit WaitForSeconds(T s) : seconds(static_cast<float>(s)) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

// Real time since start-up: goes on while the game is paused.
struct WaitForSecondsRealtime {
    template <class T>
        requires std::is_arithmetic_v<T>
    explicit WaitForSecondsRealtime(T s) : seconds(static_cast<float>(s)) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

// Goes straight on when the condition already holds; otherwise it is asked once a frame. A
// condition that throws ends the routine like any other exception in it.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;

    bool await_ready() const;
    bool await_suspend(detail::RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;

    bool await_ready() const;
    bool await_suspend(detail::RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
