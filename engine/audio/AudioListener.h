#pragma once
// Where the world is heard from. The static volume scales every source; the static pause halts
// every source that does not ignore it (pause menus), keeping their play positions.
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioListener : public Behaviour {
public:
    static inline float volume = 1.0f;  // read clamped to 0..1
    static inline bool pause = false;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioListener>& t);

private:
    AudioSystem* system_ = nullptr;  // while enabled
};

}  // namespace engine
