#pragma once
// A UI text. The text keeps its rich-text markup as written; Runs() gives the styled runs and
// plainText() the visible characters. Sizes for layout come from a measurer: the built-in one is
// a headless estimate (half an em per character, one line per fontSize × lineSpacing); a font
// backend can replace it.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/graphics/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    // Width and height of the visible text on one line per '\n', unwrapped.
    using Measurer = std::function<Vector2(const std::string& plain, int fontSize, float lineSpacing)>;

    Text();

    std::string text;  // as written, markup included
    std::string font = "Arial";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The text as shown: tags removed when rich text is on.
    std::string plainText() const;
    // Styled runs in order (one run with the text's own style when rich text is off).
    std::vector<TextRun> Runs() const;

    float preferredWidth() const { return PreferredSize(0); }
    float preferredHeight() const { return PreferredSize(1); }
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

    static void SetMeasurer(Measurer measurer);  // empty: back to the estimate

    static void Describe(TypeBuilder<Text>& t);
};

}  // namespace engine
