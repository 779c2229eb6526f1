#include "economy/skip/LevelSkip.h"

#include "core/records/GameDataExtensions.h"
#include "core/sceneflow/Loading.h"
#include "core/Main.h"
#include "core/TimeManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/scene/SceneManager.h"
#include "kits/audiokit/AudioManager.h"

int LevelSkip::PlayedLevel() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    return GameDataExtensions::IsNullOrEmpty(user) ? 0 : user->nowlevel.get();
}

void LevelSkip::Skip(int playedLevel, bool stopSounds) {
    Main* main = Main::Sington();
    std::shared_ptr<UserData> user = main->GetUserData();
    std::shared_ptr<LevelData> next = main->GetNowLevelData(playedLevel + 1);
    if (GameDataExtensions::IsNullOrEmpty(user) || GameDataExtensions::IsNullOrEmpty(next)) {
        engine::Log(" Last Level");
        Loading::LoadScene("Cover", "Loading");
        return;
    }
    {
        engine::PrefsTransaction reward;
        next->isunlcok = true;
        user->nowlevel = playedLevel + 1;
    }
    if (stopSounds)
        if (kits::AudioManager* audio = kits::AudioManager::TryInstance()) audio->StopAllSounds();
    TimeManager::SetScale(1.0f);
    Loading::LoadScene(engine::SceneManager::GetActiveScene().name, "Loading");
}
