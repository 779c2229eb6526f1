#pragma once
// Lines and glyph places of a UI text inside its rect: rich-text runs (colour, size, bold,
// italic), wrapping at spaces, alignment, truncation and best fit, all on the FontLibrary's
// metrics. Measure() is the measurer Text's layout sizes use, so a measured line is exactly as
// wide as its drawn ink.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Text;

struct GlyphQuad {
    Rect position;  // in the rect's local units, y up
    Rect uv;
    int page = 0;
    Color color;
};

class TextLayout {
public:
    // Width of the widest line ('\n' separated) and the lines' total height, unwrapped.
    static Vector2 Measure(const std::string& plain, int fontSize, float lineSpacing);
    // The text's glyphs inside `area` (its rect, local units). rasterScale: screen pixels per
    // local unit, so glyphs are rasterised at the size they show.
    static void Layout(const Text& text, const Rect& area, float rasterScale, std::vector<GlyphQuad>& out);
    // Makes Measure the measurer of every Text (when the font is available).
    static bool Install();
};

}  // namespace engine
