#pragma once
// The career levels whose templates ship, read from the resource folder: a level is proved the
// moment its template lands, and a level that is not built yet is not asked for.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace career_test {

inline std::vector<int> ShippedCareerLevels() {
    static const std::regex name(R"(Level([0-9]+)\.json)");
    std::vector<int> levels;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PARKWAY_RESOURCES_DIR) / "Level")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

}  // namespace career_test
