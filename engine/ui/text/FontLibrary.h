#pragma once
// Glyphs of the game's one typeface (DejaVu Sans from the system's fonts, in regular, bold,
// oblique and bold oblique) rasterised through FreeType into atlas pages on first use. Both
// text layout and drawing read their metrics here, so what the layout measures is what is drawn.
// Without the font files it reports unavailable, and texts fall back to the size estimate.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/resources/Texture2D.h"

namespace engine {

struct GlyphMetrics {
    float advance = 0.0f;   // pen movement, pixels
    float bearingX = 0.0f;  // ink's left edge from the pen
    float bearingY = 0.0f;  // ink's top above the baseline
    int width = 0;          // ink size in pixels; 0 for blanks
    int height = 0;
    int page = -1;          // atlas page holding the ink
    Rect uv;                // normalised within the page
};

struct FontStyleKey {
    int pixelSize = 14;
    bool bold = false;
    bool italic = false;
};

class FontLibrary {
public:
    static constexpr int kPageSize = 1024;

    // The process's library, opened on first use.
    static FontLibrary& Shared();
    ~FontLibrary();

    bool available() const { return faces_[0] != nullptr; }
    // Sizes are clamped to 1..256 pixels.
    const GlyphMetrics& Glyph(char32_t codepoint, FontStyleKey style);
    // Baseline to the top of the tallest glyphs, and the distance between baselines.
    float Ascender(FontStyleKey style);
    float LineHeight(FontStyleKey style);
    const std::shared_ptr<Texture2D>& Page(int index) const { return pages_[static_cast<size_t>(index)]; }

private:
    FontLibrary();
    void* FaceFor(FontStyleKey style);
    bool Place(int width, int height, int& x, int& y, int& page);

    void* library_ = nullptr;
    void* faces_[4] = {};  // regular, bold, oblique, bold oblique
    std::unordered_map<std::uint64_t, GlyphMetrics> glyphs_;
    std::unordered_map<std::uint32_t, std::pair<float, float>> lineMetrics_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
