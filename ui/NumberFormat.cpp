/*
 * Turns a number and a format text into a string. Non-finite values and an empty format are
 * settled first, then digit patterns, then a letter with an optional precision. Fixed does the
 * rounding for all forms with set decimals, and Grouped only inserts commas into its result.
 * Whatever isn't recognised ends in the shortest form after a warning.
 */
#include "ui/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "engine/log/Log.h"

namespace {

// Rounds halves away from zero, as the stored formats expect ("f0" of 2.5 is 3).
std::string Fixed(double value, int decimals) {
    decimals = std::min(decimals, 15);
    const double scale = std::pow(10.0, decimals);
    double rounded = value;
    // 0.125 with 2 decimals becomes 12.5, rounds to 13 and gives 0.13. From 1e15 on, a scaled
    // double has hardly any fraction digits left to round, so the value goes to snprintf as it is.
    if (std::abs(value * scale) < 1e15) rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    return buffer;
}

// A comma follows a digit when a non-zero multiple of three whole digits is left: "-1234567.5"
// becomes "-1,234,567.5". The sign and the decimals are copied unchanged.
std::string Grouped(const std::string& fixed) {
    size_t start = fixed[0] == '-' ? 1 : 0;
    size_t point = fixed.find('.');
    size_t end = point == std::string::npos ? fixed.size() : point;
    std::string out = fixed.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        out += fixed[i];
        size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + fixed.substr(end);
}

std::string Shortest(double value) {
    // Also catches negative zero, which would otherwise be written with its sign.
    if (value == 0.0) return "0";
    char buffer[64];
    // A float widened to double keeps its float digits ("0.1", not "0.10000000149011612").
    const float narrow = static_cast<float>(value);
    auto result = static_cast<double>(narrow) == value ? std::to_chars(buffer, buffer + sizeof buffer, narrow)
                                                       : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Digits of a precision suffix ("F2" → 2); `fallback` without one, -1 when it is not a number.
int Precision(std::string_view digits, int fallback) {
    if (digits.empty()) return fallback;
    int n = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        n = n * 10 + (c - '0');
        // Stops at three-digit precisions, which also keeps n from overflowing on a long run of
        // digits.
        if (n > 99) return -1;
    }
    return n;
}

bool IsPattern(std::string_view format) {
    for (char c : format)
        if (c != '0' && c != '#' && c != '.' && c != ',') return false;
    return !format.empty();
}

void WarnUnknown(std::string_view format) {
    // The lock guards the set against calls from several threads. Each distinct format text is
    // logged once per run.
    static std::mutex lock;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard guard(lock);
    if (!warned.emplace(format).second) return;
    engine::LogWarning("Number format '" + std::string(format) + "' is not known; numbers are written in full");
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (format.empty()) return Shortest(value);
    if (IsPattern(format)) {
        size_t point = format.find('.');
        int decimals = point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1);
        std::string fixed = Fixed(value, decimals);
        // Only a comma before the point asks for grouping. Without a point, npos is larger than
        // any position, so "#,##0" still qualifies: 1234.56 gives "1,235".
        return format.find(',') != std::string_view::npos && format.find(',') < point ? Grouped(fixed) : fixed;
    }
    const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // A bare "F" or "N" gets 2 decimals, a bare "D" no padding.
    const int precision = Precision(format.substr(1), code == 'D' ? 0 : 2);
    if (precision >= 0) {
        switch (code) {
            case 'F': return Fixed(value, precision);
            case 'N': return Grouped(Fixed(value, precision));
            case 'G': return Shortest(value);
            case 'D': {
                // The sign is added after padding and doesn't count towards the width: -7 with
                // "D3" gives "-007". It depends on the rounded value, so -0.4 gives no "-0".
                std::string digits = Fixed(std::abs(value), 0);
                if (static_cast<int>(digits.size()) < precision)
                    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
                return (std::round(value) < 0 ? "-" : "") + digits;
            }
            default: break;
        }
    }
    // Reached by an unknown letter and also by a known one with a bad suffix, such as "F2x".
    WarnUnknown(format);
    return Shortest(value);
}
