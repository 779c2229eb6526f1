#pragma once
// The scenes the game ships with, in build order: index 0 is the one the game starts in. Read from
// Scenes/build.json ({"scenes": ["Spalsh_QRT", "Cover", ...]}); scene N's objects are in
// Scenes/<name>.json.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BuildSettings {
public:
    BuildSettings() = default;
    explicit BuildSettings(std::vector<std::string> scenes) : scenes_(std::move(scenes)) {}

    // An empty list, with a log line, when the file is missing or malformed.
    static BuildSettings Load(std::string_view resourcePath = "Scenes/build");

    int count() const { return static_cast<int>(scenes_.size()); }
    // False outside the list and for an entry the file got wrong.
    bool Contains(int buildIndex) const {
        return buildIndex >= 0 && buildIndex < count() && !scenes_[buildIndex].empty();
    }
    // -1 when the name is not in the build.
    int IndexOf(std::string_view name) const;
    // Empty for an index outside the build.
    const std::string& NameAt(int buildIndex) const;
    // The resource path of the scene's file.
    std::string FileOf(int buildIndex) const;

private:
    std::vector<std::string> scenes_;
};

}  // namespace engine
