#pragma once
// The 32 object layers by name, so data can say "UI" instead of 5.
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
public:
    static constexpr int kCount = 32;

    // Empty for an unnamed layer or an index out of range.
    static std::string LayerToName(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // False, with a log line, for an index out of range.
    static bool SetLayerName(int layer, std::string name);
    // Back to the built-in names (tests).
    static void ResetToDefaults();
};

}  // namespace engine
