/*
 * Turns appended messages into wrapped, coloured lines and adds them to the end of one text. An
 * append splits the message by the character limit, puts colour tags around the lines, stores
 * them, grows the text area and then extends the shown text. nowMessage carries one batch from the
 * split to the text and is emptied when the next append begins. The limit is measured in Update,
 * so a change of width affects later appends while stored lines keep their breaks.
 */
#include "ui/scroll/ScrollableText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/graphics/Text.h"

namespace {

// Byte offsets of the characters of a UTF-8 text, so wrapping never cuts a character in two.
std::vector<size_t> CharacterStarts(const std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the mask 0xC0 leaves 0x80 for them and
    // they are skipped. A two-byte character between two letters gives the offsets 0, 1 and 3.
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

// Makes one pass over the format, so a message that itself contains {0} or {1} is inserted as it
// stands and not expanded again.
std::string Format(const std::string& format, const std::string& colour, const std::string& line) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += colour;
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += line;
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace

void ScrollableText::Append(const std::string& message) {
    Append(message, engine::Color32(255, 255, 255, 255));
}

// With a limit of 4, abcdefghij becomes abcd, efgh and ij, the last two behind four spaces. Blank
// lines give no entry.
void ScrollableText::SplitIntoLines(const std::string& message) {
    // Before the first measurement (or in a sliver of a text area) a line holds one character:
    // a limit below 1 would never shorten the rest.
    const size_t limit = static_cast<size_t>(std::max(1, widthCharLimit));
    size_t begin = 0;
    // A message ending in a newline makes one last pass with begin equal to the size, where substr
    // still returns an empty string.
    while (begin <= message.size()) {
        size_t end = message.find('\n', begin);
        if (end == std::string::npos) end = message.size();
        std::string piece = TrimEnd(message.substr(begin, end - begin));
        bool first = true;
        for (;;) {
            const std::vector<size_t> starts = CharacterStarts(piece);
            if (starts.size() <= limit) break;
            nowMessage.push_back((first ? "" : "    ") + piece.substr(0, starts[limit]));
            piece = piece.substr(starts[limit]);
            first = false;
        }
        if (!piece.empty()) nowMessage.push_back((first ? "" : "    ") + piece);
        begin = end + 1;
    }
}

void ScrollableText::Append(const std::string& messageStr, const engine::Color32& targetColor) {
    nowMessage.clear();
    if (messageStr.empty()) return;
    SplitIntoLines(messageStr);
    const std::string colour = GetColorHexString(targetColor);
    // The tags go on after the split, otherwise their characters would count towards the line
    // width.
    for (std::string& line : nowMessage) line = Format(colorFormat, colour, line);
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    // messages has one entry per wrapped line, so with pageCount 10, 3 lines still get the height
    // of 10, and 12 lines get the height of 12.
    SetTextHeight(GetTargetHeight(std::max(pageCount, static_cast<int>(messages.size()))));
    if (textCompoment) textCompoment->text += GetAddShowMessage();
}

void ScrollableText::ClearMessage() {
    if (scrollbar) scrollbar->SetValue(1.0f);
    messages.clear();
    nowMessage.clear();
    if (textCompoment) textCompoment->text.clear();
    SetTextHeight(GetTargetHeight(pageCount));
}

void ScrollableText::SetTextHeight(float height) {
    auto* rect = textCompoment ? dynamic_cast<engine::RectTransform*>(textCompoment->transform()) : nullptr;
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

float ScrollableText::GetTargetHeight(int count) const {
    const int fontSize = textCompoment ? textCompoment->fontSize : 0;
    return fontSizeScale.y * static_cast<float>(fontSize) * static_cast<float>(count);
}

std::string ScrollableText::GetAddShowMessage() const {
    std::string out = "\n";
    for (size_t i = 0; i < nowMessage.size(); ++i) {
        if (i > 0) out += "\n";
        out += nowMessage[i];
    }
    return out;
}

std::string ScrollableText::GetColorHexString(const engine::Color32& targetColor) {
    return "#" + TenToHex(targetColor.r) + TenToHex(targetColor.g) + TenToHex(targetColor.b) +
           TenToHex(targetColor.a);
}

std::string ScrollableText::TenToHex(uint8_t target) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Braces make a string of two characters; parentheses would take the first digit as a repeat
    // count. 10 gives 0A and 255 gives FF.
    return std::string{kDigits[target / 16], kDigits[target % 16]};
}

void ScrollableText::Start() {
    // Lines appended before Start runs are dropped here.
    ClearMessage();
}

void ScrollableText::Update() {
    auto* rect = textCompoment ? dynamic_cast<engine::RectTransform*>(textCompoment->transform()) : nullptr;
    if (!rect) return;
    const engine::Rect r = rect->rect();
    rectSize = engine::Vector2(r.width, r.height);
    const float charWidth = fontSizeScale.x * static_cast<float>(textCompoment->fontSize);
    const float lineHeight = fontSizeScale.y * static_cast<float>(textCompoment->fontSize);
    // A width of 300 with font size 20 and scale 1 gives 15 characters. A character width of 0
    // gives 0, which SplitIntoLines raises to 1.
    widthCharLimit = charWidth > 0.0f ? static_cast<int>(std::floor(rectSize.x / charWidth)) : 0;
    heightLineCountLimit = lineHeight > 0.0f ? static_cast<int>(std::floor(rectSize.y / lineHeight)) : 0;
}

void ScrollableText::Describe(engine::TypeBuilder<ScrollableText>& t) {
    t.Base<engine::Script>();
    t.Field("pageCount", &ScrollableText::pageCount);
    t.Field("textCompoment", &ScrollableText::textCompoment);
    t.Field("fontSizeScale", &ScrollableText::fontSizeScale);
    t.Field("scrollbar", &ScrollableText::scrollbar);
    t.Field("colorFormat", &ScrollableText::colorFormat);
    // The cast picks the one-argument overload, since the bare name is ambiguous.
    t.Method("Append", static_cast<void (ScrollableText::*)(const std::string&)>(&ScrollableText::Append));
    t.Method("ClearMessage", &ScrollableText::ClearMessage);
}
