/*
 * Waits 0.1 seconds after its start, then has SoundSetting start the playlist named in MusicName;
 * an empty name starts nothing.
 */
#include "core/sound/BGMStayCtrl.h"

#include "core/sound/SoundSetting.h"
#include "engine/reflect/TypeBuilder.h"

void BGMStayCtrl::Start() { Invoke("PlayBGM", 0.1f); }

void BGMStayCtrl::PlayBGM() { SoundSetting::StartPlaylist(MusicName); }

void BGMStayCtrl::Describe(engine::TypeBuilder<BGMStayCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("MusicName", &BGMStayCtrl::MusicName);
    t.Method("PlayBGM", &BGMStayCtrl::PlayBGM);
}
