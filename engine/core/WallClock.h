#pragma once
// The local date and time of the player's device. Injectable so every wall-clock timer (stamina,
// fuel, daily bonus, cooldowns) can be tested.
#include <cstdint>
#include <memory>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;       // 1..12
    int day = 1;         // 1..31
    int dayOfYear = 1;   // 1..366
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;   // 0 = Sunday
    int secondsOfDay = 0;
    std::int64_t utcEpochSeconds = 0;
};

class WallClockSource {
public:
    virtual ~WallClockSource() = default;
    virtual LocalDateTime Now() = 0;
};

class WallClock {
public:
    static LocalDateTime Now();
    // Replaces the source (null restores the system clock).
    static void Use(std::shared_ptr<WallClockSource> source);
};

// The system's local time.
class SystemWallClock final : public WallClockSource {
public:
    LocalDateTime Now() override;
};

// A settable clock for tests: local time = UTC + offset, moved by hand.
class ManualWallClock final : public WallClockSource {
public:
    explicit ManualWallClock(std::int64_t utcEpochSeconds = 1767225600, int utcOffsetSeconds = 0)
        : utc_(utcEpochSeconds), offset_(utcOffsetSeconds) {}
    LocalDateTime Now() override;
    void Set(std::int64_t utcEpochSeconds) { utc_ = utcEpochSeconds; }
    void Advance(std::int64_t seconds) { utc_ += seconds; }

private:
    std::int64_t utc_;
    int offset_;
};

// Breaks an epoch time (already shifted to local) into calendar fields.
LocalDateTime BreakDownLocal(std::int64_t localEpochSeconds, std::int64_t utcEpochSeconds);

}  // namespace engine
