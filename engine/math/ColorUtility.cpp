/*
 * Converts between colours and HTML-style text, with a name table and a hex decoder behind the
 * parser and one formatter behind both writers. Parsing branches on the first character: '#' leads
 * to hex decoding, anything else must match a whole name. The writers leave out the '#', so it has
 * to be put back before their output can be parsed as hex.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// The size is spelled out, so adding a name means raising 22 as well. Lookup is a linear scan from
// the front.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0}},         {"cyan", {0, 255, 255}},     {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},    {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},    {"lime", {0, 255, 0}},       {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}},   {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},    {"black", {0, 0, 0}},        {"orange", {255, 165, 0}},
    {"brown", {165, 42, 42}},     {"maroon", {128, 0, 0}},     {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},     {"navy", {0, 0, 128}},       {"teal", {0, 128, 128}},
    {"magenta", {255, 0, 255}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char holding a non-ASCII
        // byte can be, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string ToHex(const Color& color, bool withAlpha) {
    Color32 c(color);
    // Room for eight hex digits and the terminator.
    char text[9];
    if (withAlpha) {
        std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    } else {
        std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    }
    return text;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(named.name, text)) {
                color = named.value;
                return true;
            }
        }
        return false;
    }

    std::string_view hex = text.substr(1);
    int digits[8];
    // Must come before the loop: it keeps the index inside digits[8] and rejects a lone "#".
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts opaque and stays so for the 3 and 6 digit forms, which fill three channels.
    uint8_t channels[4] = {255, 255, 255, 255};
    bool shortForm = hex.size() <= 4;
    size_t count = shortForm ? hex.size() : hex.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        // "#F80" is shorthand for "#FF8800": each digit doubles.
        channels[i] = static_cast<uint8_t>(shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) { return ToHex(color, false); }

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) { return ToHex(color, true); }

}  // namespace engine
