#pragma once
// Reals as text in one form whatever the machine's locale: general format, up to seven significant
// digits, "." as the decimal point ("0.5", "1234567", "1.234568E+07"). Used for settings written
// as text and for log lines.
#include <optional>
#include <string>
#include <string_view>

class FloatText {
public:
    static std::string Format(float value);
    // Blanks around the number are allowed; "e" or "E" for the exponent. Nothing for other text.
    static std::optional<float> Parse(std::string_view text);
};
