#pragma once
// A mask of layers for queries and fields ("groundLayer" ...), and the layer names by which data
// and code pick layers. The names live in the scene's layer table (engine/scene/LayerNames), so
// templates and physics agree on them.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/Codec.h"

namespace engine {

struct LayerMask {
    unsigned value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(unsigned bits) : value(bits) {}
    constexpr operator unsigned() const { return value; }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    static constexpr int kLayerCount = 32;
    // The layer's index, or -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are logged and left out.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    static bool SetLayerName(int layer, std::string_view name);
    // Back to the engine's default names only (tests use this).
    static void ResetNames();
};

// A mask reads from a number, a layer name or a list of layer names, and is written as a number.
template <>
struct Codec<LayerMask> {
    static constexpr FieldKind kind = FieldKind::Int;
    static bool Read(LayerMask& v, const Json& j, ReadContext& c);
    static Json Write(const LayerMask& v, WriteContext&) { return v.value; }
};

}  // namespace engine
