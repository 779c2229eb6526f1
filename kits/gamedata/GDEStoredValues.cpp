/*
 * Reads and writes single settings through engine::Prefs, with each store access run inside Guard
 * so that an exception ends as a log line and a fallback value. Flags, colours and key lists have
 * no store type of their own: they are converted to an integer or a text and go through the
 * integer and string functions, which gives them the same failure handling. Colours and lists
 * first ask Has, to tell a missing value from one that is present but empty or unreadable.
 */
#include "kits/gamedata/GDEStoredValues.h"

#include <cstdio>
#include <exception>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace kits {

namespace {

void ReportStoreFailure(std::string_view what, std::string_view key, const char* reason) {
    engine::LogError("GDEDataManager: could not " + std::string(what) + " the stored value " + std::string(key) +
                     ": " + reason);
}

// Runs a store access; a throwing store is logged and answered with the fallback.
template <class F, class R>
R Guard(std::string_view what, std::string_view key, R fallback, F&& access) {
    try {
        // The result is converted to the fallback's type R, so the type of the fallback passed in
        // decides what the caller gets.
        return access();
    } catch (const std::exception& e) {
        ReportStoreFailure(what, key, e.what());
    } catch (...) {
        // Throws that are not std::exception carry no text to print, but must be stopped here too.
        ReportStoreFailure(what, key, "unknown failure");
    }
    return fallback;
}

template <class F>
void GuardWrite(std::string_view key, F&& access) {
    // Guard has to return something, so the write yields a 0 that is dropped. The setters return
    // nothing either: a failed write shows only in the log.
    Guard("write", key, 0, [&] {
        access();
        return 0;
    });
}

// Gives 0 to 15 for a digit in either case and -1 for other characters, which TextToColor uses to
// refuse a text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool GDEStoredValues::Has(std::string_view key) {
    // A failing store answers "not there", so colours fall back to their default and lists to
    // nothing.
    return Guard("read", key, false, [&] { return engine::Prefs::HasKey(key); });
}

int GDEStoredValues::GetInt(std::string_view key, int defaultValue) {
    // The default goes in twice: to the store's own lookup, and to Guard for when that lookup
    // throws.
    return Guard("read", key, defaultValue, [&] { return engine::Prefs::GetInt(key, defaultValue); });
}

float GDEStoredValues::GetFloat(std::string_view key, float defaultValue) {
    return Guard("read", key, defaultValue, [&] { return engine::Prefs::GetFloat(key, defaultValue); });
}

bool GDEStoredValues::GetBool(std::string_view key, bool defaultValue) {
    // The default passes through the same comparison as a stored value, so it must be turned into
    // exactly 1 or 0.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string GDEStoredValues::GetString(std::string_view key, std::string_view defaultValue) {
    // The fallback is made a std::string so that the result owns its text instead of being a view.
    return Guard("read", key, std::string(defaultValue), [&] { return engine::Prefs::GetString(key, defaultValue); });
}

engine::Color GDEStoredValues::GetColor(std::string_view key, const engine::Color& defaultValue) {
    engine::Color color = defaultValue;
    // A missing value gives the default silently; a present text that is no colour gives the
    // default and a log line.
    if (Has(key)) {
        std::string text = GetString(key, "");
        if (auto stored = TextToColor(text))
            color = *stored;
        else
            engine::LogError("GDEDataManager: the stored value " + std::string(key) + " is not a colour: " + text);
    }
    // The default is rounded to 8 bits as well, so a colour looks the same before and after it is
    // first stored: 0.5 comes back as 128/255.
    return engine::Color32(color);
}

std::optional<std::vector<std::string>> GDEStoredValues::GetStringList(std::string_view key) {
    if (!Has(key)) return std::nullopt;
    std::string text = GetString(key, "");
    std::vector<std::string> items;
    // SetStringList writes an empty list as an empty text. The loop below would turn that into one
    // empty key.
    if (text.empty()) return items;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // Empty items are kept, so "a,,b" gives three items, the middle one empty.
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

void GDEStoredValues::SetInt(std::string_view key, int value) {
    GuardWrite(key, [&] { engine::Prefs::SetInt(key, value); });
}

void GDEStoredValues::SetFloat(std::string_view key, float value) {
    GuardWrite(key, [&] { engine::Prefs::SetFloat(key, value); });
}

void GDEStoredValues::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void GDEStoredValues::SetString(std::string_view key, std::string_view value) {
    GuardWrite(key, [&] { engine::Prefs::SetString(key, value); });
}

void GDEStoredValues::SetColor(std::string_view key, const engine::Color& value) {
    SetString(key, ColorToText(value));
}

void GDEStoredValues::SetStringList(std::string_view key, const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // Keys are joined without escaping, so a key must not contain a comma: "a,b" would read
        // back as two keys.
        if (i) text += ',';
        text += values[i];
    }
    SetString(key, text);
}

std::string GDEStoredValues::ColorToText(const engine::Color& color) {
    engine::Color32 c(color);
    // Nine characters for "#RRGGBBAA" and one for the closing null.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

std::optional<engine::Color> GDEStoredValues::TextToColor(std::string_view text) {
    // The alpha digits are required: "#FF0000" has seven characters and is refused.
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) {
        // Byte i sits at characters 1 + 2i and 2 + 2i. The digits "80" give 8 * 16 + 0 = 128.
        int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return engine::Color(engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

}  // namespace kits
