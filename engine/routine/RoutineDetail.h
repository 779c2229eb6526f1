#pragma once
// Names shared by the routine types and the scheduler. Game code never uses these directly.
#include <coroutine>

namespace engine::detail {

struct RoutinePromise;
struct RoutineTask;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

// What a suspended routine is waiting for; it decides which frame pass looks at it.
enum class WaitKind : unsigned char {
    None,
    NextFrame,
    GameTime,
    RealTime,
    Until,
    While,
    RoutineEnd,
    FixedUpdate,
    EndOfFrame,
};

}  // namespace engine::detail
