#pragma once
// Writes the catalogue classes: every resource of the resource folder, every build scene, tag,
// layer, sorting layer and input axis as a named constant. The game never reads them; they are
// the one list its literal names must match.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

inline constexpr std::string_view kGeneratorVersion = "parkway-catalogue 1";

// A member name from an entry name: spaces become "_", other characters that are not letters,
// digits or "_" are dropped, a leading digit gets a leading "_".
std::string MemberName(std::string_view entryName);

struct Layer {
    std::string name;
    int index = 0;
};
struct SortingLayer {
    std::string name;
    long long id = 0;
};

struct Inputs {
    std::filesystem::path resources;  // the resource folder; its "Scenes" folder lists the build
    std::vector<std::string> scenes;  // in build order
    std::vector<std::string> tags;
    std::vector<Layer> layers;
    std::vector<SortingLayer> sortingLayers;
    std::vector<std::string> axes;
};

// Reads the build list and the tag and layer tables from the resource folder; `axes` is the
// engine's axis table, passed in by the caller.
Inputs ReadInputs(const std::filesystem::path& resources, std::vector<std::string> axes);

// Header file name → contents.
std::map<std::string, std::string> Generate(const Inputs& inputs);

}  // namespace catalogue
