#pragma once
// Tweens of a transform. Each takes the transform as its target, so Tweens::Kill(transform)
// stops them and they die with it.
#include "engine/core/Transform.h"
#include "kits/tween/Tween.h"

namespace kits {

// World position; `snapping` rounds every step to whole units.
Tween TweenMove(engine::Transform* t, engine::Vector3 end, float duration, bool snapping = false);
Tween TweenMoveX(engine::Transform* t, float end, float duration, bool snapping = false);
Tween TweenMoveY(engine::Transform* t, float end, float duration, bool snapping = false);
Tween TweenMoveZ(engine::Transform* t, float end, float duration, bool snapping = false);
Tween TweenLocalMove(engine::Transform* t, engine::Vector3 end, float duration, bool snapping = false);
Tween TweenLocalMoveX(engine::Transform* t, float end, float duration, bool snapping = false);
Tween TweenLocalMoveY(engine::Transform* t, float end, float duration, bool snapping = false);
Tween TweenLocalMoveZ(engine::Transform* t, float end, float duration, bool snapping = false);

// Local scale.
Tween TweenScale(engine::Transform* t, engine::Vector3 end, float duration);
Tween TweenScale(engine::Transform* t, float end, float duration);

// To Euler angles (degrees), world or local, in the given mode (see RotateMode).
Tween TweenRotate(engine::Transform* t, engine::Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(engine::Transform* t, engine::Vector3 endEuler, float duration,
                       RotateMode mode = RotateMode::Fast);

// Shakes the local position about where it was when the shake started and ends back there:
// `vibrato` moves per second, each up to `strength` per axis, `randomness` (0..180 degrees) how
// far each move may turn from straight back, `fadeOut` shrinking the moves to nothing.
Tween TweenShakePosition(engine::Transform* t, float duration, engine::Vector3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween TweenShakePosition(engine::Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace kits
