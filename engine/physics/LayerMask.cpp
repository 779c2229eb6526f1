/*
 * Forwards layer names to the shared LayerNames table and builds bit masks from them, where layer
 * n is bit n. GetMask tolerates unknown names, while the codec's Read rejects them.
 */
#include "engine/physics/LayerMask.h"

#include "engine/log/Log.h"
#include "engine/scene/LayerNames.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return LayerNames::NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return LayerNames::LayerToName(layer); }

bool LayerMask::SetLayerName(int layer, std::string_view name) { return LayerNames::SetLayerName(layer, std::string(name)); }

void LayerMask::ResetNames() { LayerNames::ResetToDefaults(); }

unsigned LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Must be skipped before the shift below, as shifting by a negative count is undefined.
        if (layer < 0) {
            LogWarning("LayerMask.GetMask: no layer named '" + std::string(name) + "'");
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}
bool Codec<LayerMask>::Read(LayerMask& v, const Json& j, ReadContext& c) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
        // A number is taken as raw bits: 5 selects layers 0 and 2, and -1 selects all 32.
        v.value = static_cast<unsigned>(j.get<long long>());
        return true;
    }
    // Adds one named layer to bits, or reports the error and returns false.
    auto layerOf = [&](const Json& item, unsigned& bits) {
        if (!item.is_string()) {
            c.Error("a layer mask takes a number, a layer name or a list of layer names");
            return false;
        }
        int layer = LayerMask::NameToLayer(item.get_ref<const std::string&>());
        if (layer < 0) {
            c.Error("no layer named '" + item.get<std::string>() + "'");
            return false;
        }
        bits |= 1u << layer;
        return true;
    };
    unsigned bits = 0;
    if (j.is_array()) {
        // The first bad item fails the whole list; an empty list gives mask 0.
        for (const Json& item : j)
            if (!layerOf(item, bits)) return false;
    } else if (!layerOf(j, bits)) {
        return false;
    }
    // Written only on success, so a failed read leaves v as it was.
    v.value = bits;
    return true;
}

}  // namespace engine
