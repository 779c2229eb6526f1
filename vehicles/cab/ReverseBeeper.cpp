/*
 * Starts or stops the owner's repeating beep call from pedal and speed, with the flag keeping
 * repeats from piling up.
 */
#include "vehicles/cab/ReverseBeeper.h"

#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "kits/audiokit/AudioManager.h"

void UpdateReverseBeeper(engine::Script& owner, bool& playing, float pedal, float forward) {
    // Pedal back while still rolling forward at 3 m/s stays silent, because both conditions must
    // hold.
    if (pedal < 0.0f && forward < -2.0f) {
        if (!playing) {
            owner.InvokeRepeating("PlayBackSound", 0.1f, 1.0f);
            playing = true;
        }
    } else if (playing) {
        owner.CancelInvoke("PlayBackSound");
        playing = false;
    }
}

void PlayReverseBeep(const engine::Transform& at) {
    if (auto* audio = kits::AudioManager::Instance()) audio->PlaySound("CarBackSound", at.position(), 1.0f);
}
