#pragma once
// The audio manager's configuration, read from a JSON text resource:
//   { "groups":    { "UIClick": { "clips": ["Audio/UIClick"], "volume": 0.8, "pitchMin": 1,
//                                 "pitchMax": 1, "voices": 4, "loop": false }, ... },
//     "playlists": { "Cover": { "clips": ["Audio/CoverMusic"], "loop": true, "volume": 0.8 }, ... } }
// Clip paths are resource paths. Bad entries are logged and left out; the rest still loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace kits {

// A named set of variations played by name; each play picks one clip at random.
struct SoundGroupSetup {
    std::string name;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float volume = 1.0f;
    float pitchMin = 1.0f;  // each play takes a pitch between these
    float pitchMax = 1.0f;
    int voices = 4;         // sounds of the group that may play at once; the oldest gives way
    bool loop = false;
};

// Clips played one after another by a playlist controller.
struct PlaylistSetup {
    std::string name;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    bool loop = true;  // back to the first clip after the last
    float volume = 1.0f;
};

struct AudioSetup {
    std::vector<SoundGroupSetup> groups;
    std::vector<PlaylistSetup> playlists;

    const SoundGroupSetup* FindGroup(std::string_view name) const;
    const PlaylistSetup* FindPlaylist(std::string_view name) const;

    // `label` names the source in log lines. Text that is not a JSON object gives an empty setup.
    static AudioSetup Parse(std::string_view json, std::string_view label);
};

}  // namespace kits
