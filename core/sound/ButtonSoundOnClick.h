#pragma once
// A button click that the sound switch silences: its audio source is registered as a plain effect.
#include "core/sound/ButtonSound.h"

class ButtonSoundOnClick : public ButtonSound {
public:
    static void Describe(engine::TypeBuilder<ButtonSoundOnClick>& t);

protected:
    void SourceMade(engine::AudioSource& made) override;
};
