/*
 * Converts floats to text and back with std::to_chars and std::from_chars, which ignore the
 * locale. NaN and the infinities are spelled out by hand in both directions.
 */
#include "core/helpers/FloatText.h"

#include <charconv>
#include <cmath>

std::string FloatText::Format(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Nothing terminates the text here, so its length comes from result.ptr. The longest results,
    // such as "-1.234568e+07" for -12345678, fit the buffer easily.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    // The exponent as "E+07", as the game's texts have always shown it.
    size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

std::optional<float> FloatText::Parse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes no leading plus, so "+0.5" is read as "0.5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    if (text == "NaN") return NAN;
    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars stops at the first character that doesn't fit: "1.5x" gives 1.5 with the pointer
    // still on "x", and counts as no number.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
