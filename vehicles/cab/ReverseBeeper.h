#pragma once
// The reverse beeper: "CarBackSound" once a second, from 0.1 s after the vehicle starts backing up
// with the pedal held back, until it stops doing so. The owner's "PlayBackSound" plays one beep
// (PlayReverseBeep) and `playing` is the owner's flag of a running beeper.
namespace engine {
class Script;
class Transform;
}  // namespace engine

// `forward` is the vehicle's speed along its own forward axis (m/s).
void UpdateReverseBeeper(engine::Script& owner, bool& playing, float pedal, float forward);
void PlayReverseBeep(const engine::Transform& at);
