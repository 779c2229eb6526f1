#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/sound/BGMStayCtrl.h"
#include "levels/nodes/GuideNodeReward.h"

// Every sound group and playlist the game asks for by name is in the shipped audio setup, with
// clips that exist: a name played in code or set in a template that the setup lacks is silence
// and a warning in the player's log. Names come from the game's sources (the first argument of
// the play and stop calls) and from every template and scene (the fields that hold them).
namespace {

namespace fs = std::filesystem;

const fs::path kResources = PARKWAY_RESOURCES_DIR;
const fs::path kSources = kResources.parent_path();
const std::vector<std::string> kGameFolders = {"core",    "ui",      "vehicles", "levels", "economy",
                                               "services", "gallery", "tools",    "catalogue", "game", "app"};

// Calls whose first argument names a sound group, and those naming a playlist.
const std::regex kSoundCall(R"(\b(PlaySound|PlaySoundDelay|PlaySoundWithReturn|StopSound|FadeOutSound|FadeOutAllOfSound|IsSoundPlaying)\s*\()");
const std::regex kMusicCall(R"(\b(PlayMusic|StartPlaylist|StartPlaylistUnlessPlaying)\s*\()");
const std::regex kLiteral(R"rx("((?:[^"\\]|\\.)*)"\s*(\+)?)rx");

// Names built in code from a literal and a number: the endings the code adds.
const std::map<std::string, std::vector<std::string>> kBuiltNames = {{"level_star", {"1", "2", "3"}}};

// Template fields holding a sound group or a playlist name.
const std::set<std::string> kSoundFields = {"audioGroupName", "eatSound", "uishowSound", "uihideSound", "soundGroup"};
const std::set<std::string> kPlaylistFields = {"MusicName", "startPlaylistName"};

struct Wanted {
    std::map<std::string, std::string> sounds;     // name -> where it was found
    std::map<std::string, std::string> playlists;
    std::vector<std::string> unknownBuilt;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The call's first argument: up to the first comma or closing parenthesis outside brackets and
// literals.
std::string FirstArgument(const std::string& text, size_t from) {
    int depth = 0;
    bool inLiteral = false;
    for (size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (inLiteral) {
            if (c == '\\') ++i;
            else if (c == '"') inLiteral = false;
            continue;
        }
        if (c == '"') inLiteral = true;
        else if (c == '(' || c == '[' || c == '{') ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth-- == 0) return text.substr(from, i - from);
        else if (c == ',' && depth == 0) return text.substr(from, i - from);
    }
    return {};
}

void CollectCalls(const std::string& text, const std::string& where, const std::regex& call,
                  std::map<std::string, std::string>& names, Wanted& wanted) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        std::string argument = FirstArgument(text, static_cast<size_t>(it->position(0) + it->length(0)));
        for (auto lit = std::sregex_iterator(argument.begin(), argument.end(), kLiteral); lit != std::sregex_iterator();
             ++lit) {
            std::string name = (*lit)[1];
            if (!(*lit)[2].matched) {
                names.emplace(name, where);
                continue;
            }
            auto built = kBuiltNames.find(name);
            if (built == kBuiltNames.end()) {
                wanted.unknownBuilt.push_back(name + " (" + where + ")");
                continue;
            }
            for (const std::string& ending : built->second) names.emplace(name + ending, where);
        }
    }
}

void CollectFields(const nlohmann::json& node, const std::string& where, Wanted& wanted) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.value().is_string() && !it.value().get<std::string>().empty()) {
                if (kSoundFields.count(it.key())) wanted.sounds.emplace(it.value().get<std::string>(), where);
                if (kPlaylistFields.count(it.key())) wanted.playlists.emplace(it.value().get<std::string>(), where);
            }
            CollectFields(it.value(), where, wanted);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) CollectFields(item, where, wanted);
    }
}

Wanted CollectWanted() {
    Wanted wanted;
    for (const std::string& folder : kGameFolders) {
        if (!fs::exists(kSources / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSources / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            if (path.string().find("/tests/") != std::string::npos) continue;
            const std::string text = ReadFile(path);
            const std::string where = fs::relative(path, kSources).string();
            CollectCalls(text, where, kSoundCall, wanted.sounds, wanted);
            CollectCalls(text, where, kMusicCall, wanted.playlists, wanted);
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "AudioSetup.json") continue;
        nlohmann::json data = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        CollectFields(data, fs::relative(entry.path(), kResources).string(), wanted);
    }
    // Names that only live in a component's defaults.
    wanted.sounds.emplace(GuideNodeReward().eatSound, "GuideNodeReward.eatSound");
    wanted.playlists.emplace(BGMStayCtrl().MusicName, "BGMStayCtrl.MusicName");
    return wanted;
}

TEST(ShippedSounds, EverySoundAndPlaylistTheGameNamesIsInTheAudioSetupWithItsClips) {
    const nlohmann::json setup = nlohmann::json::parse(ReadFile(kResources / "Audio/AudioSetup.json"));
    const Wanted wanted = CollectWanted();
    EXPECT_TRUE(wanted.unknownBuilt.empty()) << "a name built in code needs its endings listed: "
                                             << ::testing::PrintToString(wanted.unknownBuilt);
    // The collection itself works: names from code, from a template and from a default.
    for (const char* known : {"TimeOut", "completemissionone", "level_star3", "Checkpoint"})
        EXPECT_TRUE(wanted.sounds.count(known)) << known;
    EXPECT_TRUE(wanted.playlists.count("InGame"));

    for (const auto& [name, where] : wanted.sounds)
        EXPECT_TRUE(setup["groups"].contains(name)) << "sound group '" << name << "' (" << where << ")";
    for (const auto& [name, where] : wanted.playlists)
        EXPECT_TRUE(setup["playlists"].contains(name)) << "playlist '" << name << "' (" << where << ")";
    for (const char* kind : {"groups", "playlists"})
        for (auto it = setup[kind].begin(); it != setup[kind].end(); ++it)
            for (const auto& clip : it.value()["clips"])
                EXPECT_TRUE(fs::exists(kResources / (clip.get<std::string>() + ".wav")))
                    << it.key() << ": " << clip.get<std::string>();
}

// The radio's stations are clips of the level's playlist, so each press finds its clip.
TEST(ShippedSounds, TheRadioStationsAreClipsOfTheLevelPlaylist) {
    const nlohmann::json setup = nlohmann::json::parse(ReadFile(kResources / "Audio/AudioSetup.json"));
    const nlohmann::json scene = nlohmann::json::parse(ReadFile(kResources / "Scenes/ingame.json"));
    std::vector<std::string> stations;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.contains("MusicList")) stations = node["MusicList"].get<std::vector<std::string>>();
            for (const auto& item : node) find(item);
        } else if (node.is_array()) {
            for (const auto& item : node) find(item);
        }
    };
    find(scene);
    ASSERT_GE(stations.size(), 2u);
    std::set<std::string> clips;
    for (const auto& clip : setup["playlists"]["InGame"]["clips"])
        clips.insert(fs::path(clip.get<std::string>()).filename().string());
    for (const std::string& station : stations) EXPECT_TRUE(clips.count(station)) << station;
}

}  // namespace
