/*
 * Turns a character and a style into metrics and a place in an atlas page. Glyph and Ascender are
 * the two caches' entry points: each looks up a packed key, and on a miss takes a FreeType face
 * from FaceFor and stores what it reads. Glyph also asks Place for room and copies the ink into
 * the page. The faces, both caches, the pages and the shelf position are state of the one shared
 * instance. Cached entries and pages are never removed, so page numbers handed out stay valid.
 */
#include "engine/ui/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFontFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                       "DejaVuSans-BoldOblique.ttf"};
constexpr int kPadding = 1;  // clear texels between glyphs, so bilinear sampling doesn't bleed

// The result indexes both kFontFiles and faces_, so their order must match: regular 0, bold 1,
// oblique 2, both 3.
int StyleIndex(FontStyleKey style) { return (style.bold ? 1 : 0) + (style.italic ? 2 : 0); }

int ClampSize(int size) { return std::clamp(size, 1, 256); }

// Style takes bits 0 and 1, size the bits from 2 up, the character those from 16. The largest
// size, 256 << 2 = 1024, stays below bit 16, so the parts cannot overlap. 'A' (65) in 14 pixel
// bold gives 65 * 65536 + 56 + 1 = 4259897.
std::uint64_t GlyphKey(char32_t c, FontStyleKey style) {
    return (static_cast<std::uint64_t>(c) << 16) | (static_cast<std::uint64_t>(ClampSize(style.pixelSize)) << 2) |
           static_cast<std::uint64_t>(StyleIndex(style));
}

// FreeType counts in 1/64 pixel: 608 becomes 9.5.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        LogError("Fonts: FreeType does not start; texts are measured by estimate and not drawn");
        return;
    }
    library_ = library;
    for (int i = 0; i < 4; ++i) {
        const std::string path = std::string(kFontFolder) + kFontFiles[i];
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
            faces_[i] = face;
        } else if (i == 0) {
            LogError("Fonts: cannot open " + path + "; texts are measured by estimate and not drawn");
            // With no regular face all slots stay null, which is what available() tests. library_
            // is already set, so the destructor still closes FreeType.
            return;
        }
    }
    // A style without its own file is drawn in the regular face.
    for (void*& face : faces_)
        if (!face) face = faces_[0];
}

FontLibrary::~FontLibrary() {
    for (int i = 0; i < 4; ++i) {
        bool shared = false;
        // Slots filled by the fallback hold the same pointer as slot 0, and a face may be released
        // only once, so a slot equal to an earlier one is skipped.
        for (int j = 0; j < i; ++j) shared = shared || faces_[j] == faces_[i];
        if (faces_[i] && !shared) FT_Done_Face(static_cast<FT_Face>(faces_[i]));
    }
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// The size is state of the face, shared by every size of that style, so it is set again before
// each load or metrics read.
void* FontLibrary::FaceFor(FontStyleKey style) {
    FT_Face face = static_cast<FT_Face>(faces_[StyleIndex(style)]);
    if (face) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ClampSize(style.pixelSize)));
    return face;
}

// Fills a page in shelves from row 0 upwards. A first glyph of 10 by 12 lands at (1, 1) and moves
// shelfX_ to 11; the next starts at x = 12, leaving column 11 clear. Returns false only for a
// glyph that would not fit even an empty page.
bool FontLibrary::Place(int width, int height, int& x, int& y, int& page) {
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
    if (pages_.empty()) pages_.push_back(std::make_shared<Texture2D>(kPageSize, kPageSize));
    if (shelfX_ + width + kPadding > kPageSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Tested after the shelf change above, since a new shelf may itself start too high. It also
    // catches a glyph taller than the room left above the current shelf.
    if (shelfY_ + height + kPadding > kPageSize) {
        pages_.push_back(std::make_shared<Texture2D>(kPageSize, kPageSize));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    page = static_cast<int>(pages_.size()) - 1;
    return true;
}

const GlyphMetrics& FontLibrary::Glyph(char32_t codepoint, FontStyleKey style) {
    const std::uint64_t key = GlyphKey(codepoint, style);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    // The entry is stored before loading, so a glyph that fails stays cached with zero advance and
    // no ink and is not tried again. References into an unordered_map survive later insertions, so
    // callers may hold the result across further calls.
    GlyphMetrics& glyph = glyphs_[key];
    FT_Face face = static_cast<FT_Face>(FaceFor(style));
    if (!face) return glyph;
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    glyph.advance = std::round(FromFixed(slot->advance.x));
    glyph.bearingX = static_cast<float>(slot->bitmap_left);
    glyph.bearingY = static_cast<float>(slot->bitmap_top);
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    int x = 0, y = 0, page = 0;
    // Blanks such as the space leave here with their advance set, width 0 and page -1.
    if (w == 0 || h == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !Place(w, h, x, y, page)) return glyph;
    Texture2D& atlas = *pages_[static_cast<size_t>(page)];
    // The bitmap's first row is its top; the atlas keeps rows from the bottom.
    for (int row = 0; row < h; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // With y = 1 and h = 12, row 0 goes to atlas row 12 and row 11 to atlas row 1.
        Color32* target = &atlas.pixels[static_cast<size_t>(y + h - 1 - row) * kPageSize + x];
        for (int col = 0; col < w; ++col) target[col] = Color32{255, 255, 255, source[col]};
    }
    atlas.Apply();
    // Set only once the ink has a place, so a width above 0 implies a valid page.
    glyph.width = w;
    glyph.height = h;
    glyph.page = page;
    const float size = static_cast<float>(kPageSize);
    glyph.uv = Rect(x / size, y / size, w / size, h / size);
    return glyph;
}

float FontLibrary::Ascender(FontStyleKey style) {
    const std::uint32_t key = static_cast<std::uint32_t>(ClampSize(style.pixelSize) * 4 + StyleIndex(style));
    auto it = lineMetrics_.find(key);
    if (it == lineMetrics_.end()) {
        FT_Face face = static_cast<FT_Face>(FaceFor(style));
        // Stands in when there is no face: ascender and line height both equal the requested size.
        std::pair<float, float> m{static_cast<float>(style.pixelSize), static_cast<float>(style.pixelSize)};
        if (face) m = {std::round(FromFixed(face->size->metrics.ascender)), std::round(FromFixed(face->size->metrics.height))};
        it = lineMetrics_.emplace(key, m).first;
    }
    return it->second.first;
}

float FontLibrary::LineHeight(FontStyleKey style) {
    // Called for its side effect of filling the cache entry; without it the lookup below would
    // insert a pair of zeros.
    Ascender(style);
    return lineMetrics_[static_cast<std::uint32_t>(ClampSize(style.pixelSize) * 4 + StyleIndex(style))].second;
}

}  // namespace engine
