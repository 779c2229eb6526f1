/*
 * Turns markup into runs of text that each carry one style. Parse scans from left to right, asks
 * ReadTag about each '<' and gathers everything else in a pending string. An accepted tag first
 * flushes that string under the old style, then changes the style; a stack holds what to return
 * to. Strip uses the same parse and keeps only the text, so both agree on what counts as a tag.
 */
#include "engine/ui/graphics/RichText.h"

#include <charconv>
#include <utility>

#include "engine/math/ColorUtility.h"

namespace engine {

namespace {

enum class Tag { Color, Bold, Italic, Size };

struct Style {
    Color color;
    bool bold;
    bool italic;
    int size;
};

// Reads one tag at markup[pos] == '<'; sets `length` to its length. False when it is not one.
bool ReadTag(std::string_view markup, size_t pos, bool& closing, Tag& tag, std::string_view& value, size_t& length) {
    size_t end = markup.find('>', pos);
    if (end == std::string_view::npos) return false;
    std::string_view body = markup.substr(pos + 1, end - pos - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body;
    value = {};
    if (size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // A closing tag takes no value, so </color=red> stays as text.
        if (closing) return false;
        // One matching pair of quotes is dropped: size="14" reads as 14.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (name == "color") tag = Tag::Color;
    else if (name == "b") tag = Tag::Bold;
    else if (name == "i") tag = Tag::Italic;
    else if (name == "size") tag = Tag::Size;
    else return false;
    bool needsValue = tag == Tag::Color || tag == Tag::Size;
    // Rejects <size> for its missing value and <b=1> for having one.
    if (!closing && needsValue == value.empty()) return false;
    length = end - pos + 1;
    return true;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, const Color& baseColor, int baseSize) {
    std::vector<TextRun> runs;
    // Each open tag with the style to go back to when it closes.
    std::vector<std::pair<Tag, Style>> stack;
    Style current{baseColor, false, false, baseSize};
    std::string pending;
    auto flush = [&] {
        // Tags side by side leave nothing pending between them, so no empty run is made.
        if (pending.empty()) return;
        runs.push_back({std::move(pending), current.color, current.bold, current.italic, current.size});
        // A moved-from string has unspecified content, so it is emptied before being used again.
        pending.clear();
    };
    for (size_t i = 0; i < markup.size();) {
        bool closing = false;
        Tag tag{};
        std::string_view value;
        size_t length = 0;
        if (markup[i] == '<' && ReadTag(markup, i, closing, tag, value, length)) {
            if (closing) {
                // Only the innermost open tag can be closed: in <b><i>x</b> the </b> stays as text
                // and both styles run on.
                if (!stack.empty() && stack.back().first == tag) {
                    flush();
                    current = stack.back().second;
                    stack.pop_back();
                    i += length;
                    continue;
                }
            } else {
                Style next = current;
                bool ok = true;
                if (tag == Tag::Color) ok = ColorUtility::TryParseHtmlString(value, next.color);
                if (tag == Tag::Bold) next.bold = true;
                if (tag == Tag::Italic) next.italic = true;
                if (tag == Tag::Size) {
                    int n = 0;
                    auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), n);
                    // The whole value must be a positive number: 12px stops at the p, and a number
                    // too big for int sets err.
                    ok = err == std::errc() && end == value.data() + value.size() && n > 0;
                    next.size = n;
                }
                if (ok) {
                    flush();
                    // Saves the style from before the tag, so closing restores it whole, whatever
                    // the tag changed.
                    stack.emplace_back(tag, current);
                    current = next;
                    i += length;
                    continue;
                }
            }
        }
        // Takes just one character, so after a rejected '<' the scan still finds a tag starting
        // right behind it, as in <<b>.
        pending += markup[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view markup) {
    std::string out;
    // The base colour and size only fill the style of the runs and don't affect the text.
    for (const TextRun& run : Parse(markup, Color::white(), 1)) out += run.text;
    return out;
}

}  // namespace engine
