/*
 * Turns one JSON value into a typed C++ value, checking its JSON type first so that a mismatch
 * becomes a log line and a false result. Each reader assigns `out` only once its checks have
 * passed; the colour and key-list readers build a local result and hand it over at the end. In
 * those two a bad channel or element is reported and passed over, and the read still succeeds.
 * Failures are reported through ReportBadValue, and no state is kept between calls.
 */
#include "kits/gamedata/GDEEntryReader.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace kits {

void GDEEntryReader::ReportBadValue(std::string_view key, std::string_view field, std::string_view expected,
                                    const engine::Json& found) {
    // dump() prints the value as JSON, so a text "5" keeps its quotes in the log and can be told
    // from the number 5.
    engine::LogError("gde_data: " + std::string(key) + "." + std::string(field) + ": expected " +
                     std::string(expected) + ", found " + found.dump());
}

bool GDEEntryReader::ReadInt(const engine::Json& value, std::string_view key, std::string_view field, int& out) {
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    // is_number_integer() is also true for unsigned numbers, so this test has to come first.
    // Comparing as unsigned keeps a value above the long long range from wrapping to a negative
    // one that looks in range.
    if (value.is_number_unsigned()) {
        if (value.get<unsigned long long>() <= static_cast<unsigned long long>(hi))
            return out = static_cast<int>(value.get<unsigned long long>()), true;
    } else if (value.is_number_integer()) {
        long long v = value.get<long long>();
        if (v >= lo && v <= hi) return out = static_cast<int>(v), true;
    } else if (value.is_number_float()) {
        // 3.0 is accepted as 3, while 3.5 is reported. The range is tested before the cast because
        // casting an out-of-range double to int is undefined; both int limits are exact as
        // doubles.
        double d = value.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= static_cast<double>(lo) && d <= static_cast<double>(hi))
            return out = static_cast<int>(d), true;
    }
    // Numbers outside the range end here as well as wrong types: 3000000000 is reported, not cut
    // down.
    ReportBadValue(key, field, "a 32-bit integer", value);
    return false;
}

bool GDEEntryReader::ReadFloat(const engine::Json& value, std::string_view key, std::string_view field, float& out) {
    if (value.is_number()) return out = value.get<float>(), true;
    ReportBadValue(key, field, "a number", value);
    return false;
}

bool GDEEntryReader::ReadBool(const engine::Json& value, std::string_view key, std::string_view field, bool& out) {
    if (value.is_boolean()) return out = value.get<bool>(), true;
    ReportBadValue(key, field, "true or false", value);
    return false;
}

bool GDEEntryReader::ReadString(const engine::Json& value, std::string_view key, std::string_view field,
                                std::string& out) {
    if (value.is_string()) return out = value.get<std::string>(), true;
    ReportBadValue(key, field, "a text", value);
    return false;
}

bool GDEEntryReader::ReadColor(const engine::Json& value, std::string_view key, std::string_view field,
                               engine::Color& out) {
    if (!value.is_object()) {
        ReportBadValue(key, field, "a colour object", value);
        return false;
    }
    engine::Color color = engine::Color::black();
    // The names stand in the index order of Color, since color[i] below takes the channel named
    // channels[i].
    static const char* const channels[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto it = value.find(channels[i]);
        if (it == value.end()) continue;
        // A bad channel keeps its starting value and is reported under a name such as "tint.g";
        // the others are still read.
        if (!it->is_number()) {
            ReportBadValue(key, std::string(field) + "." + channels[i], "a number", *it);
            continue;
        }
        color[i] = it->get<float>();
    }
    out = color;
    return true;
}

bool GDEEntryReader::ReadKey(const engine::Json& value, std::string_view key, std::string_view field,
                             std::string& out) {
    // Unlike in ReadString, null is a valid value here and clears any key `out` held before.
    if (value.is_null()) return out.clear(), true;
    if (value.is_string()) return out = value.get<std::string>(), true;
    ReportBadValue(key, field, "a record key", value);
    return false;
}

bool GDEEntryReader::ReadKeyList(const engine::Json& value, std::string_view key, std::string_view field,
                                 std::vector<std::string>& out) {
    if (!value.is_array()) {
        ReportBadValue(key, field, "a list of record keys", value);
        return false;
    }
    std::vector<std::string> keys;
    for (size_t i = 0; i < value.size(); ++i) {
        // The reported index is the place in the JSON array, which can differ from the place in
        // `out`: ["a", 5, "b"] reports [1] and gives a, b.
        if (value[i].is_string())
            keys.push_back(value[i].get<std::string>());
        else
            ReportBadValue(key, std::string(field) + "[" + std::to_string(i) + "]", "a record key", value[i]);
    }
    out = std::move(keys);
    return true;
}

}  // namespace kits
