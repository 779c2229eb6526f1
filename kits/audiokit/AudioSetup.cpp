/*
 * Turns JSON text into sound group and playlist settings, loading the clips they name. Parse walks
 * two sections with ForEachEntry, which gives each member to a callback along with a Reader that
 * knows the member's place for its warnings. A bad value is reported and then replaced by a
 * default, clamped or skipped, so one mistake does not cost the rest of the setup.
 */
#include "kits/audiokit/AudioSetup.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"

namespace kits {
namespace {

using engine::Json;

struct Reader {
    std::string where;  // "Audio/AudioSetup: groups.UIClick"

    void Warn(const std::string& what) const { engine::LogWarning("AudioSetup: " + where + ": " + what); }

    // A missing key gives the fallback silently, and a value of the wrong type gives it with a
    // warning. A number out of range is warned about and clamped: a volume of 1.5 with limits 0
    // and 1 becomes 1.
    float Number(const Json& entry, const char* key, float fallback, float low, float high) const {
        auto it = entry.find(key);
        if (it == entry.end()) return fallback;
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            Warn(std::string(key) + " is not a number: " + it->dump());
            return fallback;
        }
        const float value = it->get<float>();
        if (value < low || value > high) Warn(std::string(key) + " " + it->dump() + " is out of range");
        return std::clamp(value, low, high);
    }

    bool Flag(const Json& entry, const char* key, bool fallback) const {
        auto it = entry.find(key);
        if (it == entry.end()) return fallback;
        if (!it->is_boolean()) {
            Warn(std::string(key) + " is not true or false: " + it->dump());
            return fallback;
        }
        return it->get<bool>();
    }

    // Bad items are skipped and the others keep their order: from ["a", 5, "b"] come a and b, if
    // both load. The result may be empty, and the entry is still kept by Parse.
    std::vector<std::shared_ptr<engine::AudioClip>> Clips(const Json& entry) const {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        auto it = entry.find("clips");
        if (it == entry.end() || !it->is_array()) {
            Warn("needs a \"clips\" list of resource paths");
            return clips;
        }
        for (const Json& path : *it) {
            if (!path.is_string()) {
                Warn("clip " + path.dump() + " is not a resource path");
                continue;
            }
            if (auto clip = engine::Resources::Load<engine::AudioClip>(path.get<std::string>()))
                clips.push_back(std::move(clip));
            else
                Warn("no clip at " + path.dump());
        }
        return clips;
    }

    // Since the readers treat an absent key as normal, this is what reveals a misspelled one:
    // "volum" would otherwise just leave the volume at its default. It warns and changes nothing.
    void WarnUnknown(const Json& entry, std::initializer_list<std::string_view> known) const {
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end()) Warn("unknown setting \"" + it.key() + "\"");
    }
};

// Calls read(name, entry, reader) for every well-formed member of section.
template <class F>
void ForEachEntry(const Json& root, const char* section, std::string_view label, F&& read) {
    auto it = root.find(section);
    // Both sections are optional. One of the wrong type is reported below and skipped, while the
    // other is still read.
    if (it == root.end()) return;
    if (!it->is_object()) {
        engine::LogError("AudioSetup: " + std::string(label) + ": \"" + section + "\" must be an object of names");
        return;
    }
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        Reader reader{std::string(label) + ": " + section + "." + entry.key()};
        if (!entry->is_object()) {
            reader.Warn("must be an object");
            continue;
        }
        read(entry.key(), *entry, reader);
    }
}

}  // namespace

// The pointer refers into the vector and is valid only until groups changes.
const SoundGroupSetup* AudioSetup::FindGroup(std::string_view name) const {
    for (const auto& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

const PlaylistSetup* AudioSetup::FindPlaylist(std::string_view name) const {
    for (const auto& p : playlists)
        if (p.name == name) return &p;
    return nullptr;
}

AudioSetup AudioSetup::Parse(std::string_view json, std::string_view label) {
    AudioSetup setup;
    // The arguments mean no callback and no exceptions: malformed text yields a discarded value,
    // which the next test catches.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::LogError("AudioSetup: " + std::string(label) + " is not a JSON object");
        return setup;
    }
    ForEachEntry(root, "groups", label, [&](const std::string& name, const Json& entry, const Reader& r) {
        r.WarnUnknown(entry, {"clips", "volume", "pitchMin", "pitchMax", "voices", "loop"});
        SoundGroupSetup group;
        group.name = name;
        group.clips = r.Clips(entry);
        group.volume = r.Number(entry, "volume", 1.0f, 0.0f, 1.0f);
        group.pitchMin = r.Number(entry, "pitchMin", 1.0f, 0.0f, 3.0f);
        // The lower pitch is the fallback, so pitchMin 1.2 alone gives a fixed pitch of 1.2. With
        // pitchMax 0.8 alone, pitchMin is 1, the check below warns and both become 1.
        group.pitchMax = r.Number(entry, "pitchMax", group.pitchMin, 0.0f, 3.0f);
        if (group.pitchMax < group.pitchMin) {
            r.Warn("pitchMax is below pitchMin; using pitchMin for both");
            group.pitchMax = group.pitchMin;
        }
        // Read as a float and cut to a whole number, so 2.9 gives 2. The lower limit ensures at
        // least one voice.
        group.voices = static_cast<int>(r.Number(entry, "voices", 4.0f, 1.0f, 64.0f));
        group.loop = r.Flag(entry, "loop", false);
        setup.groups.push_back(std::move(group));
    });
    ForEachEntry(root, "playlists", label, [&](const std::string& name, const Json& entry, const Reader& r) {
        r.WarnUnknown(entry, {"clips", "loop", "volume"});
        PlaylistSetup playlist;
        playlist.name = name;
        playlist.clips = r.Clips(entry);
        // Playlists loop unless told otherwise; sound groups do not.
        playlist.loop = r.Flag(entry, "loop", true);
        playlist.volume = r.Number(entry, "volume", 1.0f, 0.0f, 1.0f);
        setup.playlists.push_back(std::move(playlist));
    });
    return setup;
}

}  // namespace kits
