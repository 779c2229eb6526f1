/*
 * Reads and writes two stored volumes through one pair of helpers, so both are cleaned up by the
 * same rules; the Has functions tell a stored 1 from a value that was never stored.
 */
#include "kits/audiokit/AudioVolumes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace kits {
namespace {

float Read(std::string_view key) {
    const float stored = engine::Prefs::GetFloat(key, 1.0f);
    // The range is enforced on reading as well, since the settings can hold a value that did not
    // pass through Store: 3 reads as 1, -2 as 0, NaN as 1.
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f;
}

void Store(std::string_view key, float volume) {
    // std::clamp would hand NaN back unchanged. Refusing keeps the volume stored before.
    if (!std::isfinite(volume)) {
        engine::LogError("AudioVolumes: refused " + std::to_string(volume) + " for " + std::string(key));
        return;
    }
    engine::Prefs::SetFloat(key, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace

bool AudioVolumes::HasEffects() { return engine::Prefs::HasKey(kEffectsKey); }
float AudioVolumes::Effects() { return Read(kEffectsKey); }
void AudioVolumes::StoreEffects(float volume) { Store(kEffectsKey, volume); }

bool AudioVolumes::HasMusic() { return engine::Prefs::HasKey(kMusicKey); }
float AudioVolumes::Music() { return Read(kMusicKey); }
void AudioVolumes::StoreMusic(float volume) { Store(kMusicKey, volume); }

}  // namespace kits
