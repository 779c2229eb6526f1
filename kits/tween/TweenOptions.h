#pragma once
// The small choices a tween is made with.
namespace kits {

// How runs repeat: from the start, back and forth, or each run continuing from the last end.
enum class LoopType { Restart, Yoyo, Incremental };

// Which clock drives a tween: game time (stops at time scale 0), real time, or the physics step.
enum class TweenUpdate { GameTime, RealTime, PhysicsStep };

// Rotation tweens: the shortest way per axis, the full angle given (turns beyond 360 degrees),
// or the given angles added about the world or the object's own axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

}  // namespace kits

#include "kits/tween/Ease.h"

namespace kits {

// Values new tweens start with. A tween that names no ease uses `ease`, out-quad: fast at first,
// settling gently at the end. Sequences are linear unless eased.
struct TweenDefaults {
    static inline Ease ease = Ease::OutQuad;
    static inline bool autoKill = true;
};

}  // namespace kits
