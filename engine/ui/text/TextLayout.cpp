/*
 * Turns text into positioned glyph quads, or just into a size. Decode flattens the runs into one
 * list of characters, BreakLines cuts that list into index ranges with their widths and heights,
 * and Layout walks the ranges with a pen to emit quads. Measure uses the same decoding and
 * breaking with a single regular run and no wrapping. Widths and heights are in raster pixels
 * throughout; Layout scales the area up on entry and the quads back down at the end.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphics/Text.h"
#include "engine/ui/text/FontLibrary.h"

namespace engine {
namespace {

// One decoded character; run indexes the StyledRun list built alongside it, so the two lists are
// only valid together.
struct Char {
    char32_t code;
    int run;
};

struct StyledRun {
    FontStyleKey style;  // at raster size
    Color color;
};

// Decodes UTF-8; a malformed byte becomes U+FFFD rather than ending the text.
void Decode(const std::string& text, int run, std::vector<Char>& out) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character. For 0xC3 0xA9, extra is 1 and code starts at 3, then becomes 3
        // * 64 + 0x29 = 233, which is U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            // The text ends in the middle of a character.
            if (i + k >= text.size()) {
                ok = false;
                break;
            }
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back({0xFFFD, run});
            // Only the one byte is skipped, so decoding resumes at the very next: 0xC3 followed by
            // 'A' gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back({code, run});
        i += static_cast<size_t>(extra) + 1;
    }
}

// The blanks a line may break at. A no-break space is not among them, so it holds its neighbours
// together.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t'; }

// Pen advance of chars [from, to), less the first glyph's left bearing and the last inked
// glyph's right overhang: the width the ink covers.
float LineWidth(const std::vector<Char>& chars, size_t from, size_t to, const std::vector<StyledRun>& runs,
                FontLibrary& fonts) {
    // With bearing 1, ink width 7 and advance 9, two such glyphs have ink from 1 to 9 + 1 + 7 =
    // 17, so the width is 16 while the pen has moved 18.
    float pen = 0.0f, inkLeft = 0.0f, inkRight = 0.0f;
    bool any = false;
    for (size_t i = from; i < to; ++i) {
        const GlyphMetrics& g = fonts.Glyph(chars[i].code, runs[static_cast<size_t>(chars[i].run)].style);
        if (g.width > 0) {
            const float left = pen + g.bearingX, right = pen + g.bearingX + static_cast<float>(g.width);
            if (!any) inkLeft = left;
            // A wide earlier glyph can reach further right than a narrow later one, hence the
            // maximum.
            inkRight = any ? std::max(inkRight, right) : right;
            any = true;
        }
        pen += g.advance;
    }
    // An empty range leaves here too, so chars[to - 1] below has a character to read.
    if (!any) return pen;  // blanks only: their advance
    // Trailing blanks count with their advance, so "a " is wider than "a".
    const float right = IsBlank(chars[to - 1].code) ? std::max(inkRight, pen) : inkRight;
    return right - inkLeft;
}

// Distance from the pen's start to the first ink, leading blanks included: the same value
// LineWidth uses as its left edge. Layout subtracts it so that the ink, not the pen, starts at the
// aligned position. Without ink it is 0.
float LeftBearing(const std::vector<Char>& chars, size_t from, size_t to, const std::vector<StyledRun>& runs,
                  FontLibrary& fonts) {
    float pen = 0.0f;
    for (size_t i = from; i < to; ++i) {
        const GlyphMetrics& g = fonts.Glyph(chars[i].code, runs[static_cast<size_t>(chars[i].run)].style);
        if (g.width > 0) return pen + g.bearingX;
        pen += g.advance;
    }
    return 0.0f;
}

struct Line {
    size_t from, to;  // chars, the breaking blank or '\n' excluded
    float width = 0.0f;
    float ascender = 0.0f;
    float height = 0.0f;
};

// Breaks at '\n' and, when wrapping, at the last blank before the line gets wider than maxWidth
// (a word wider than the whole line breaks inside).
std::vector<Line> BreakLines(const std::vector<Char>& chars, const std::vector<StyledRun>& runs, bool wrap,
                             float maxWidth, float lineSpacing, int baseRun, FontLibrary& fonts) {
    std::vector<Line> lines;
    size_t start = 0;
    auto finish = [&](size_t from, size_t to) {
        Line line{from, to};
        line.width = LineWidth(chars, from, to, runs, fonts);
        // Starting from the base run gives an empty line a height and keeps a line of smaller runs
        // from getting lower than the base size.
        FontStyleKey tallest = runs[static_cast<size_t>(baseRun)].style;
        for (size_t i = from; i < to; ++i) {
            const FontStyleKey& s = runs[static_cast<size_t>(chars[i].run)].style;
            if (s.pixelSize > tallest.pixelSize) tallest = s;
        }
        line.ascender = fonts.Ascender(tallest);
        // Spacing stretches the distance to the next line only; the ascender, and with it the
        // first baseline, is unaffected.
        line.height = fonts.LineHeight(tallest) * lineSpacing;
        lines.push_back(line);
    };
    // The comparison includes the end so that a final '\n' yields an empty last line: "a\n" gives
    // the ranges [0, 1) and [2, 2). Empty input gives one empty line.
    while (start <= chars.size()) {
        size_t end = start;
        while (end < chars.size() && chars[end].code != '\n') ++end;
        size_t from = start;
        // The small slack keeps float error in the scaled width from breaking a line that fits
        // exactly.
        while (wrap && from < end && LineWidth(chars, from, end, runs, fonts) > maxWidth + 0.01f) {
            // cut becomes the first character that no longer fits, and lastBlank the last blank
            // before it, with end meaning none. If four characters fit, "ab cd" has cut 4 and
            // lastBlank 2, giving "ab" and "cd"; "abcdef" has no blank and splits into "abcd" and
            // "ef".
            size_t cut = from + 1;
            size_t lastBlank = end;
            for (size_t i = from + 1; i < end; ++i) {
                if (LineWidth(chars, from, i + 1, runs, fonts) > maxWidth + 0.01f) {
                    cut = i;
                    break;
                }
                if (IsBlank(chars[i].code)) lastBlank = i;
            }
            if (lastBlank != end && lastBlank > from && lastBlank <= cut) {
                finish(from, lastBlank);
                // Only the breaking blank is dropped; a second one in a row starts the next line.
                from = lastBlank + 1;
            } else {
                finish(from, std::max(cut, from + 1));
                // Moves on by at least one character, so the loop ends even when maxWidth is
                // smaller than a single glyph.
                from = std::max(cut, from + 1);
            }
        }
        finish(from, end);
        start = end + 1;
        if (end == chars.size()) break;
    }
    return lines;
}

}  // namespace

// Works at one raster pixel per unit. An empty string has zero size, while "\n" measures as two
// empty lines. The zero maxWidth is not read, as wrapping is off.
Vector2 TextLayout::Measure(const std::string& plain, int fontSize, float lineSpacing) {
    if (plain.empty()) return {};
    FontLibrary& fonts = FontLibrary::Shared();
    std::vector<Char> chars;
    Decode(plain, 0, chars);
    const std::vector<StyledRun> runs{{FontStyleKey{fontSize, false, false}, Color::white()}};
    const std::vector<Line> lines = BreakLines(chars, runs, false, 0.0f, lineSpacing, 0, fonts);
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

// Returns false without touching the measurer when the regular face did not open.
bool TextLayout::Install() {
    if (!FontLibrary::Shared().available()) return false;
    Text::SetMeasurer(&TextLayout::Measure);
    return true;
}

void TextLayout::Layout(const Text& text, const Rect& area, float rasterScale, std::vector<GlyphQuad>& out) {
    // Cleared before the early returns, so a caller reusing the vector never keeps quads of an
    // earlier text.
    out.clear();
    FontLibrary& fonts = FontLibrary::Shared();
    if (!fonts.available()) return;
    const std::vector<TextRun> textRuns = text.Runs();
    if (textRuns.empty()) return;
    // A zero, negative or tiny scale falls back to 1, which keeps the division by it further down
    // finite.
    rasterScale = rasterScale > 0.01f ? rasterScale : 1.0f;

    int fontSize = std::max(text.fontSize, 1);
    // Rebuilds both lists for a candidate base size, scaling each run in proportion. With fontSize
    // 20, a candidate of 10 and a raster scale of 2, a run of size 40 is rasterised at 40 * 0.5 *
    // 2 = 40. A run with empty text is pushed as well, so that index r stays right for those after
    // it.
    auto build = [&](int size, std::vector<StyledRun>& runs, std::vector<Char>& chars) {
        runs.clear();
        chars.clear();
        const float ratio = static_cast<float>(size) / static_cast<float>(std::max(text.fontSize, 1));
        for (size_t r = 0; r < textRuns.size(); ++r) {
            const int runSize = static_cast<int>(std::lround(textRuns[r].size * ratio * rasterScale));
            runs.push_back({FontStyleKey{std::max(runSize, 1), textRuns[r].bold, textRuns[r].italic}, textRuns[r].color});
            Decode(textRuns[r].text, static_cast<int>(r), chars);
        }
    };
    std::vector<StyledRun> runs;
    std::vector<Char> chars;
    const bool wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = area.width * rasterScale, maxHeight = area.height * rasterScale;
    std::vector<Line> lines;
    auto total = [&] {
        float h = 0.0f;
        for (const Line& l : lines) h += l.height;
        return h;
    };
    if (text.resizeTextForBestFit) {
        // The largest size between the limits at which every line fits.
        const int low = std::max(1, text.resizeTextMinSize);
        // Goes downwards, so the first size that fits is the largest. If none does, the loop ends
        // with the lines built for low, and those are used. A maximum below the minimum leaves low
        // as the only candidate.
        for (int size = std::max(text.resizeTextMaxSize, low); size >= low; --size) {
            build(size, runs, chars);
            lines = BreakLines(chars, runs, wrap, maxWidth, text.lineSpacing, 0, fonts);
            bool fits = total() <= maxHeight + 0.5f;
            for (const Line& l : lines) fits = fits && l.width <= maxWidth + 0.5f;
            if (fits) break;
        }
    } else {
        build(fontSize, runs, chars);
        lines = BreakLines(chars, runs, wrap, maxWidth, text.lineSpacing, 0, fonts);
    }
    if (lines.empty()) return;

    // Truncate drops the lines that reach below the rect, though never the first.
    if (text.verticalOverflow == VerticalWrapMode::Truncate) {
        float used = 0.0f;
        size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            // With maxHeight 40 and lines of 18, two lines use 36 and the third would reach 54, so
            // two are kept.
            if (keep > 0 && used + lines[keep].height > maxHeight + 0.5f) break;
            used += lines[keep].height;
        }
        lines.resize(keep);
    }

    // Relies on the alignment values running left to right and then from upper to lower: 5 gives
    // column 2 and row 1, the right end of the middle row.
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3, row = anchor / 3;  // 0 left/upper .. 2 right/lower
    const float height = total();
    // The y axis points up from the rect's bottom, and top is the upper edge of the text block. In
    // a height of 100, a block of 40 starts at 100, 70 or 40 for upper, middle or lower.
    float top = row == 0 ? maxHeight : row == 1 ? (maxHeight + height) * 0.5f : height;
    top = std::round(top);
    const float inv = 1.0f / rasterScale;
    for (const Line& line : lines) {
        const float baseline = top - line.ascender;
        // A line wider than the area gets a negative x when centred or right-aligned and sticks
        // out there: 120 in 100, centred, starts at -10.
        float x = column == 0 ? 0.0f : column == 1 ? (maxWidth - line.width) * 0.5f : maxWidth - line.width;
        // Rounds the ink's start to a whole raster pixel; advances and bearings are whole too, so
        // the glyphs after it stay on the pixel grid.
        float pen = std::round(x) - LeftBearing(chars, line.from, line.to, runs, fonts);
        for (size_t i = line.from; i < line.to; ++i) {
            const StyledRun& run = runs[static_cast<size_t>(chars[i].run)];
            const GlyphMetrics& g = fonts.Glyph(chars[i].code, run.style);
            if (g.width > 0 && g.page >= 0) {
                const float x0 = pen + g.bearingX, y1 = baseline + g.bearingY;
                GlyphQuad quad;
                // y1 is the ink's top, so its height is subtracted to get the lower edge.
                // Multiplying by inv returns to local units: at scale 2, ink 20 pixels wide
                // becomes 10 units.
                quad.position = Rect(area.x + x0 * inv, area.y + (y1 - static_cast<float>(g.height)) * inv,
                                     static_cast<float>(g.width) * inv, static_cast<float>(g.height) * inv);
                quad.uv = g.uv;
                quad.page = g.page;
                quad.color = run.color;
                out.push_back(quad);
            }
            pen += g.advance;
        }
        top -= line.height;
    }
}

}  // namespace engine
