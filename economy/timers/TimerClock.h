#pragma once
// The clock of every wall-clock timer of the economy (stamina, fuel, rewarded-ad cooldowns): UTC
// seconds since 1970 from the engine's injectable wall clock, so New Year and daylight-saving
// changes move nothing. Due times are stored as the text of a double under each timer's key and
// always used as read back, so memory and store agree.
#include <optional>
#include <string>
#include <string_view>

class TimerClock {
public:
    // Values below this come from the older day-of-year clock (at most 366 × 86400 + 86400).
    static constexpr double kOldClockLimit = 40'000'000.0;

    static double Now();

    // Shortest text that reads back to the same double ("1767225960", "1767225960.5").
    static std::string Format(double value);
    // Blanks around the number allowed; nothing for other text, NaN or infinity.
    static std::optional<double> Parse(std::string_view text);

    // Stores now + period under `key` and answers the value read back.
    static double Arm(std::string_view key, double period);
    // The stored due time, mended where it can't be right: text that doesn't parse or a value of
    // the old clock re-arms now; one further ahead than a period (the clock was set back) is
    // clamped to now + period. Every mended value is stored and logged.
    static double LoadDue(std::string_view key, double period);

    // A period from data that is zero, negative or not finite would divide by zero; it is logged
    // and `fallback` used in its place.
    static double SanePeriod(double period, double fallback, std::string_view what);
};
