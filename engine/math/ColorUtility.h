#pragma once
// Colours as text: "#RRGGBB" style hex and a few HTML names, for data files and the UI.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct ColorUtility {
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex case-insensitive) and names such as
    // "red" or "orange". On failure returns false and leaves color untouched.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hex without '#', e.g. "FF8000".
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
