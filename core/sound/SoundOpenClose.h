#pragma once
// Puts every active audio source under its object into the effects that fall silent while game
// time is frozen, when it starts and again on the notification "CloseAudioSource" (sources added
// since then are picked up). "OpenAudioSource" is heard but needs nothing: unmuting follows time.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class AudioSource;
}

class SoundOpenClose : public engine::Script {
public:
    std::vector<engine::Ref<engine::AudioSource>> audioSource;
    std::vector<float> audioSourceValue;  // kept for templates; nothing reads it

    void CloseAudioSource();
    void OpenAudioSource() {}

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<SoundOpenClose>& t);

private:
    void Collect();
};
