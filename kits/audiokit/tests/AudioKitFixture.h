#pragma once
// A fresh world with the audio kit registered, the game's real audio resources and a clean
// listener; helpers to read what played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AudioClip.h"
#include "engine/testing/TestWorld.h"
#include "kits/audiokit/AudioKitTypes.h"
#include "kits/audiokit/AudioManager.h"

namespace kits::audiotest {

class AudioKitTest : public ::testing::Test {
protected:
    AudioKitTest() {
        RegisterAudioKitTypes(engine::TypeRegistry::Global());
        engine::AudioListener::volume = 1.0f;
        engine::AudioListener::pause = false;
    }

    engine::AudioPlayLog& PlayLog() { return tw.world().GetSystem<engine::AudioSystem>().log(); }
    std::vector<std::string> Played() { return PlayLog().Clips(engine::AudioEventKind::Play); }
    static std::string ClipOf(const engine::AudioSource* s) { return s && s->clip ? s->clip->name : std::string(); }

    engine::TestWorld tw;
};

}  // namespace kits::audiotest
