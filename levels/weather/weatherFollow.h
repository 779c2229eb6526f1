#pragma once
// Rain that follows a target (the camera) with its own looping rain sound, which the effects
// mute and the game's pauses silence like every other effect sound.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class weatherFollow : public engine::Script {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    std::shared_ptr<engine::AudioClip> rainSoundclip;
    engine::Ref<engine::AudioSource> rainaudio;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<weatherFollow>& t);
};
