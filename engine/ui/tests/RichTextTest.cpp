/*
 * Checks how rich-text markup splits into styled runs and how a label measures once its tags are
 * gone. RichText::Strip and Parse get the same strings, so the plain text and the run count must
 * agree on what is a tag. Text is then measured on the stripped string, and shows its markup as it
 * stands when supportRichText is off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphics/RichText.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;

namespace {

TEST(RichTextTest, TagsBecomeRunsAndAnythingElseStaysText) {
    struct Case {
        std::string markup;
        std::string plain;
        size_t runs;
    };
    // A close tag counts only against the innermost open one. In the crossed case the close of b
    // comes while i is innermost, so it stays as text and ends up in the second run.
    const std::vector<Case> cases = {
        {"Coins: <color=#FFD700>120</color>", "Coins: 120", 2},
        {"<b>Bold <i>both</i></b> plain", "Bold both plain", 3},
        {"<size=30>big</size>", "big", 1},
        {"a < b and c > d", "a < b and c > d", 1},
        {"<color=notacolour>x</color>", "<color=notacolour>x</color>", 1},
        {"</b>stray close", "</b>stray close", 1},
        {"<color=red>open to the end", "open to the end", 1},
        {"<b>crossed <i>tags</b></i>", "crossed tags</b>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichText::Strip(c.markup), c.plain);
        EXPECT_EQ(RichText::Parse(c.markup, Color::white(), 14).size(), c.runs);
    }
    auto runs = RichText::Parse("x<color=#00FF0080>y<b>z</b></color>", Color::white(), 14);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, Color::white());
    // Hex 80 is 128, hence an alpha of 128 / 255.
    EXPECT_EQ(runs[1].color, Color(0, 1, 0, 128.0f / 255.0f));
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, runs[1].color);
}

TEST(RichTextTest, TextKeepsItsMarkupAndMeasuresWhatIsShown) {
    Text text;
    text.text = "<color=red>99</color>\nlives";
    text.fontSize = 20;
    EXPECT_EQ(text.plainText(), "99\nlives");
    EXPECT_FLOAT_EQ(text.preferredWidth(), 5 * 10);   // the longest line, half an em a character
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * 20);  // two lines
    text.supportRichText = false;
    EXPECT_EQ(text.plainText(), text.text);
}

}  // namespace
