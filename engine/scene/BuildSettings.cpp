/*
 * Reads the ordered list of scene names from a JSON resource and translates between build index,
 * name and scene file. A missing or malformed file gives an empty list, while a single bad entry
 * becomes an empty name that keeps its place. The lookups treat such a name as no scene.
 */
#include "engine/scene/BuildSettings.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Template.h"

namespace engine {

BuildSettings BuildSettings::Load(std::string_view resourcePath) {
    RegisterSerializeTypes();
    const std::string label(resourcePath);
    if (!Resources::Resolve(resourcePath, {".json"})) {
        LogWarning("Build settings: no " + label + ".json; no scene can be loaded by name");
        return {};
    }
    std::shared_ptr<Template> file = Resources::Load<Template>(resourcePath);
    if (!file) return {};  // the parser logged the file and line
    auto list = file->root.find("scenes");
    if (list == file->root.end() || !list->is_array()) {
        LogError(file->label() + ": expected {\"scenes\": [names]}");
        return {};
    }
    std::vector<std::string> names;
    // For ["A", 5, "B"] the list becomes "A", "", "B": B keeps index 2, and Contains(1) is false.
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        std::string where = file->label() + ": scenes[" + std::to_string(i) + "]";
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            LogError(where + ": expected a scene name, found " + entry.dump());
            names.emplace_back();  // keeps the later indices where the file puts them
            continue;
        }
        const std::string& name = entry.get_ref<const std::string&>();
        // Kept, so the indices still match the file; loading by name finds the first.
        if (std::find(names.begin(), names.end(), name) != names.end())
            LogWarning(where + ": " + name + " is listed twice; loading it by name loads the first");
        names.push_back(name);
    }
    return BuildSettings(std::move(names));
}

int BuildSettings::IndexOf(std::string_view name) const {
    // Without this check an empty name would match the placeholder of a bad entry.
    if (name.empty()) return -1;
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& BuildSettings::NameAt(int buildIndex) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return Contains(buildIndex) ? scenes_[buildIndex] : none;
}

// The path has no extension; callers add .json when they resolve it.
std::string BuildSettings::FileOf(int buildIndex) const {
    return Contains(buildIndex) ? "Scenes/" + scenes_[buildIndex] : std::string();
}

}  // namespace engine
