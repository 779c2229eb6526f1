/*
 * Reads the wall clock and keeps due times as text in Prefs, mending bad ones on load. Arm writes
 * a due time and LoadDue reads it back, both through Format and Parse, so the two must accept the
 * same text. LoadDue falls back to Arm whenever the stored value can't be used.
 */
#include "economy/timers/TimerClock.h"

#include <charconv>
#include <cmath>

#include "engine/core/WallClock.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

double TimerClock::Now() {
    return static_cast<double>(engine::WallClock::Now().utcEpochSeconds);
}

std::string TimerClock::Format(double value) {
    // The shortest text of a double takes at most 24 characters, so the buffer can't run out.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<double> TimerClock::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars doesn't accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops at the "a" and is rejected.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    // from_chars also reads "inf" and "nan", which no timer can count with.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double TimerClock::Arm(std::string_view key, double period) {
    engine::Prefs::SetString(key, Format(Now() + period));
    std::optional<double> stored = Parse(engine::Prefs::GetString(key));
    // A store that failed the write still holds the value in memory; this only guards a
    // store that answers something else entirely.
    return stored ? *stored : Now() + period;
}

double TimerClock::LoadDue(std::string_view key, double period) {
    std::string text = engine::Prefs::GetString(key);
    std::optional<double> due = Parse(text);
    double now = Now();
    if (!due) {
        engine::LogWarning("Timer " + std::string(key) + ": stored due time '" + text +
                           "' is unreadable; re-armed");
        return Arm(key, period);
    }
    // Without this test such a value would look decades overdue, and a caller that pays by
    // lateness would credit all of it.
    if (*due < kOldClockLimit) {
        engine::Log("Timer " + std::string(key) + ": due time " + text + " is of the old clock; re-armed");
        return Arm(key, period);
    }
    if (*due - now > period) {
        engine::LogWarning("Timer " + std::string(key) + ": due time " + text +
                           " lies more than one period ahead (clock set back); clamped");
        return Arm(key, period);
    }
    // A due time in the past is returned unchanged, because the caller works out the credit from
    // how late it is.
    return *due;
}

double TimerClock::SanePeriod(double period, double fallback, std::string_view what) {
    if (std::isfinite(period) && period > 0.0) return period;
    engine::LogError(std::string(what) + ": period " + Format(period) + " is not usable; " +
                     Format(fallback) + " s used");
    return fallback;
}
