#include <cmath>
#include <memory>

#include "engine/prefs/Prefs.h"
#include "kits/audiokit/AudioVolumes.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/audiokit/tests/AudioKitFixture.h"

using namespace engine;
using namespace kits;

namespace {

// Every TestWorld starts a fresh store; this hands each new world the one store kept from the
// start, as a restart that finds the same settings on disk would.
class SharedStore : public PrefsStore {
public:
    explicit SharedStore(std::shared_ptr<PrefsStore> inner) : inner_(std::move(inner)) {}
    const PrefsValue* Find(std::string_view key) const override { return inner_->Find(key); }
    void Set(std::string_view key, PrefsValue value) override { inner_->Set(key, std::move(value)); }
    void Delete(std::string_view key) override { inner_->Delete(key); }
    void DeleteAll() override { inner_->DeleteAll(); }

private:
    std::shared_ptr<PrefsStore> inner_;
};

std::shared_ptr<PrefsStore> KeptStore() {
    static std::shared_ptr<PrefsStore> store = Prefs::InMemory();
    return store;
}

// One run of the game: a fresh world over the kept store.
struct GameRun {
    GameRun() {
        RegisterAudioKitTypes(TypeRegistry::Global());
        Prefs::Use(std::make_unique<SharedStore>(KeptStore()));
    }
    TestWorld tw;
};

TEST(AudioVolumesTest, FreshInstallReadsFullVolumeAndStoringClampsOrRefuses) {
    TestWorld tw;
    EXPECT_FALSE(AudioManager::HasStoredEffectsVolume());
    EXPECT_FALSE(AudioManager::HasStoredMusicVolume());
    EXPECT_FLOAT_EQ(AudioManager::EffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 1.0f);

    struct Case {
        float set;
        float stored;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.3f, 0.3f}, {-2.0f, 0.0f}, {5.0f, 1.0f}}) {
        AudioManager::SetEffectsVolume(c.set);
        AudioManager::SetMusicVolume(c.set);
        EXPECT_EQ(Prefs::GetFloat(AudioVolumes::kEffectsKey, -1.0f), c.stored) << c.set;
        EXPECT_EQ(Prefs::GetFloat(AudioVolumes::kMusicKey, -1.0f), c.stored) << c.set;
    }
    // The value before NaN is neither the default nor a clamp limit, so "refused" and "clamped"
    // cannot look alike.
    AudioManager::SetEffectsVolume(0.4f);
    AudioManager::SetEffectsVolume(std::nanf(""));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "AudioVolumes: refused"));
    EXPECT_FLOAT_EQ(AudioManager::EffectsVolume(), 0.4f);
    EXPECT_EQ(Prefs::GetFloat(AudioVolumes::kEffectsKey, -1.0f), 0.4f);
}

TEST(AudioVolumesTest, StoredVolumesSurviveANewWorldWithTheSameStore) {
    KeptStore()->DeleteAll();
    {
        GameRun first;
        AudioManager::SetEffectsVolume(0.0f);
        AudioManager::SetMusicVolume(0.25f);
    }
    {
        GameRun second;
        EXPECT_TRUE(AudioManager::HasStoredEffectsVolume());
        EXPECT_EQ(AudioManager::EffectsVolume(), 0.0f);  // exactly 0: the game reads it as muted
        EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.25f);
        AudioManager* manager = AudioManager::Instance();
        EXPECT_FLOAT_EQ(manager->PlaySound("UIClick")->volume, 0.0f);
        manager->StartPlaylist("Cover");
        EXPECT_FLOAT_EQ(manager->playlistController()->source()->volume, 0.8f * 0.25f);
    }
    TestWorld otherDevice;  // a different store knows nothing of them
    EXPECT_FALSE(AudioManager::HasStoredEffectsVolume());
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 1.0f);
}

}  // namespace
