/*
 * Supplies a text's styled runs and its preferred size. Runs joins the markup's styles with the
 * component's own font style. PreferredSize hands the text without its tags to a measurer that all
 * texts share, which is a rough estimate until SetMeasurer installs another.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// Takes each character as half the font size wide. "ab", a newline and "abcd" at size 14 and
// spacing 1 give 4 * 14 * 0.5 = 28 wide and 2 * 14 = 28 high. A newline at the end counts as one
// more line, and empty text has no size.
Vector2 EstimateSize(const std::string& plain, int fontSize, float lineSpacing) {
    size_t longest = 0, lines = plain.empty() ? 0 : 1, current = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(plain[i]);
        if (ch == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        if ((ch & 0xC0) != 0x80) ++current;  // count UTF-8 characters, not bytes
        longest = std::max(longest, current);
    }
    return Vector2(longest * fontSize * 0.5f, lines * fontSize * lineSpacing);
}

Text::Measurer& CurrentMeasurer() {
    // A local static is made on first use, so the measurer is ready even for a call made during
    // static initialisation.
    static Text::Measurer measurer = EstimateSize;
    return measurer;
}

}  // namespace

// Texts start dark grey, which reads on the light panels widgets are made of.
Text::Text() { color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

std::string Text::plainText() const { return supportRichText ? RichText::Strip(text) : text; }

std::vector<TextRun> Text::Runs() const {
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    std::vector<TextRun> runs;
    if (supportRichText) {
        runs = RichText::Parse(text, color, fontSize);
        for (TextRun& r : runs) {
            // Tags can add bold or italic to the component's style but never take it away.
            r.bold = r.bold || bold;
            r.italic = r.italic || italic;
        }
    } else if (!text.empty()) {
        // Without rich text the tags are plain characters, all in one run; empty text gives no
        // run, as with Parse.
        runs.push_back({text, color, bold, italic, fontSize});
    }
    return runs;
}

float Text::MinSize(int) const { return 0.0f; }

float Text::PreferredSize(int axis) const {
    // Measured at the component's own font size, so size tags in the markup don't change the
    // result.
    Vector2 size = CurrentMeasurer()(plainText(), fontSize, lineSpacing);
    return axis == 0 ? size.x : size.y;
}

// An empty measurer brings the estimate back, so there is always one to call.
void Text::SetMeasurer(Measurer measurer) { CurrentMeasurer() = measurer ? std::move(measurer) : EstimateSize; }

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("fontStyle", &Text::fontStyle);
    t.Field("alignment", &Text::alignment);
    t.Field("supportRichText", &Text::supportRichText);
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("horizontalOverflow", &Text::horizontalOverflow);
    t.Field("verticalOverflow", &Text::verticalOverflow);
    t.Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    t.Field("resizeTextMinSize", &Text::resizeTextMinSize);
    t.Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

}  // namespace engine
