#pragma once
// A sound group at run time: its setup and the voices (audio sources on child objects of the
// audio manager) that play it. Voices are made on demand up to the group's limit; when all are
// busy the one that started first is taken over.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/audiokit/AudioSetup.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace kits {

struct SoundRequest {
    float volume = 1.0f;
    float pitch = 1.0f;
    float delay = 0.0f;                       // seconds of real time
    bool spatial = false;                     // 3-D at `position`, or following `follow`
    engine::Vector3 position;
    engine::Ref<engine::Transform> follow;
};

class SoundGroup {
public:
    SoundGroup(SoundGroupSetup setup, engine::GameObject* owner);

    const SoundGroupSetup& setup() const { return setup_; }
    const std::string& name() const { return setup_.name; }

    // The voice that plays, or null when the group has no clip.
    engine::AudioSource* Play(const SoundRequest& request, float effectsVolume);
    void Stop();
    // Lowers every playing voice to silence over `seconds` of real time, then stops it.
    void FadeOut(float seconds);
    bool IsPlaying() const;
    void ApplyEffectsVolume(float effectsVolume);
    // Fades and followed positions; `seconds` of real time.
    void Update(float seconds, float effectsVolume);

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        float baseVolume = 1.0f;
        engine::Ref<engine::Transform> follow;
        float fadeTotal = 0.0f;
        float fadeLeft = 0.0f;
        std::uint64_t startedAt = 0;
    };
    Voice* TakeVoice();
    float NextUnit();  // 0..1

    SoundGroupSetup setup_;
    engine::Ref<engine::GameObject> owner_;
    engine::Ref<engine::GameObject> holder_;
    std::vector<Voice> voices_;
    std::uint64_t plays_ = 0;
    std::uint64_t random_;
};

}  // namespace kits
