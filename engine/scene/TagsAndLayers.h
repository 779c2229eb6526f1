#pragma once
// The project's table of tags, layers and sorting layers, read from the resource file
// "TagsAndLayers" ({"tags": [..], "layers": [{"name", "index"}], "sortingLayers": [{"name", "id"}],
// "layerCollisions": [{"layer": name, "collidesOnlyWith": [names]}]}) each time a world starts, so templates and code can name the layers the project defines. A
// folder without the file keeps the built-in layer names; a bad entry is logged and skipped.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SortingLayer {
    std::string name;
    int id = 0;
};

class TagsAndLayers {
public:
    static constexpr std::string_view kResourcePath = "TagsAndLayers";

    // Back to the built-in layer names, then the file's table on top; false when the file is
    // missing or malformed (the built-in names stay).
    static bool Load(std::string_view resourcePath = kResourcePath);

    // As last loaded; empty without a file.
    static const std::vector<std::string>& tags();
    static const std::vector<SortingLayer>& sortingLayers();
    // Layer pairs whose colliders never meet, from the "layerCollisions" entries (a layer that
    // collides only with the listed layers, itself included only when listed); every world's
    // physics starts with them.
    static const std::vector<std::pair<int, int>>& ignoredCollisions();
};

}  // namespace engine
