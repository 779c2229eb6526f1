#pragma once
// Starts the scene's playlist a tenth of a second after the scene starts (after the sound
// settings have re-applied the mute states), unless that playlist is already playing.
#include <string>

#include "engine/core/Script.h"

class BGMStayCtrl : public engine::Script {
public:
    std::string MusicName = "Cover";

    void Start() override;
    void PlayBGM();

    static void Describe(engine::TypeBuilder<BGMStayCtrl>& t);
};
