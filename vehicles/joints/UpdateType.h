#pragma once
// When a joint item steps: every frame on game time, every frame on real time (it keeps moving
// while the game is paused), or every physics step.
namespace JointItems {
enum class UpdateType { Normal = 0, IgnoreTimeScale = 1, Fixed = 2 };
}
