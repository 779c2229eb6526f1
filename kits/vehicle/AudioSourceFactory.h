#pragma once
// Makes the positional sounds of a vehicle: a child object of the given name carrying a 3-D audio
// source set up in one call.
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace kits {

class AudioSourceFactory {
public:
    // Null (and a log line) without an owner. A source without a clip is made but stays silent.
    static engine::AudioSource* NewAudioSource(engine::GameObject* owner, const std::string& name, float minDistance,
                                               float maxDistance, float volume,
                                               std::shared_ptr<engine::AudioClip> clip, bool loop, bool playNow);
};

}  // namespace kits
