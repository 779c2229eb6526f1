#pragma once
// Plays one sound group of the audio kit when called (from a control's event or an animation).
#include <string>

#include "engine/core/Script.h"

class PlaySoundByName : public engine::Script {
public:
    std::string audioGroupName;

    void PlaySound();

    static void Describe(engine::TypeBuilder<PlaySoundByName>& t);
};
