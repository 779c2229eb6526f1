#pragma once
// The markup UI texts carry: <color=#RRGGBB[AA]|name>, <b>, <i> and <size=N>, nested, each closed
// by its own closing tag. Anything that is not a well-formed tag stays in the text as written,
// and a tag left open runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

struct RichText {
    // Consecutive runs of text with the style in force; empty runs are left out.
    static std::vector<TextRun> Parse(std::string_view markup, const Color& baseColor, int baseSize);
    // The text without its tags.
    static std::string Strip(std::string_view markup);
};

}  // namespace engine
