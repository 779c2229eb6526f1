/*
 * Keeps one table of layer names for the whole process, filled with the defaults on first use, and
 * looks it up in both directions. Changes last until they are overwritten or the table is reset.
 */
#include "engine/scene/LayerNames.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::array<std::string, LayerNames::kCount> Defaults() {
    std::array<std::string, LayerNames::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerNames::kCount>& Table() {
    static std::array<std::string, LayerNames::kCount> names = Defaults();
    return names;
}

}  // namespace

std::string LayerNames::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Table()[layer];
}

int LayerNames::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise find layer 3, the first
    // one without a default.
    if (name.empty()) return -1;
    auto& names = Table();
    // If two layers share a name, the lowest index wins.
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

bool LayerNames::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        LogError("SetLayerName: layer " + std::to_string(layer) + " is outside 0-31");
        return false;
    }
    Table()[layer] = std::move(name);
    return true;
}

void LayerNames::ResetToDefaults() { Table() = Defaults(); }

}  // namespace engine
