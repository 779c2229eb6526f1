// Every wall-clock user against every clock anomaly: New Year, daylight saving both ways, the clock
// set back an hour or a day (while playing and while closed), a jump a year ahead, and a stored due
// time far in the future. No timer may pay twice, pay for time that did not pass, or stall for
// more than one period once time goes on normally.
//
// To cover a new wall-clock user, add a ClockUser to kUsers: how it starts, what it has paid so far,
// its period and how much it can hold. A new anomaly goes into kAnomalies.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "economy/rewards/RewardCooldown.h"
#include "economy/rewards/WatchAdGetReward.h"
#include "economy/tests/EconomyFixture.h"
#include "kits/analytics/AnalyticsSdk.h"
#include "services/AnalyticsEvent.h"

namespace economytest {
namespace {

class ClockTable;

struct ClockUser {
    const char* name;
    double period;    // seconds of time per payment (wall time, or frame time for the hold)
    double capacity;  // the most it pays from its start before it is full
    std::function<void(ClockTable&)> start;
    std::function<double(ClockTable&)> paid;
    const char* dueKey;  // where it stores its due time; null when it keeps none
    bool restartable;    // a restart of the game starts it again (not so for a hold since start-up)
};

struct Anomaly {
    const char* name;
    std::function<void(ClockTable&)> before;                    // the clock before the user starts
    std::function<void(ClockTable&, const ClockUser&)> disturb;  // what happens once it runs
    bool whileClosed;  // the game was closed across it: the user starts again afterwards
    double minNow, maxNow;  // payments the disturbance itself may make; < 0 means the capacity
};

class ClockTable : public EconomyTest, public ::testing::WithParamInterface<std::tuple<ClockUser, Anomaly>> {
public:
    // Time goes on normally: the wall clock and the frames both advance.
    void Pass(double seconds) {
        wall->Advance(static_cast<std::int64_t>(seconds));
        tw.StepSeconds(seconds, 0.5);
    }
    // The same instant under another local offset (daylight saving): UTC does not move.
    void ShiftLocalOffset(int seconds) {
        auto shifted = std::make_shared<engine::ManualWallClock>(wall->Now().utcEpochSeconds, seconds);
        wall = shifted;
        engine::WallClock::Use(shifted);
    }
    WatchAdGetReward* cooldownButton = nullptr;
};

constexpr double kCooldown = 600.0;
constexpr const char* kCooldownWord = "clockTable";

const ClockUser kUsers[] = {
    {"stamina", 360.0, 7, [](ClockTable&) { PPSystem::Instance(); },
     [](ClockTable&) { return static_cast<double>(PPSystem::Instance()->nowPP - 3); }, PPSystem::kDueTimeKey, true},
    {"fuel", 18.0, 90, [](ClockTable&) { OilAdder::GetSington(); },
     [](ClockTable& t) { return static_cast<double>(t.User()->gameOil - 10.0f); }, "lastRemainTime_Oil", true},
    {"rewarded-ad cooldown", kCooldown, 1,
     [](ClockTable& t) {
         RewardCooldown cooldown(kCooldownWord, 1, static_cast<float>(kCooldown));
         if (engine::Prefs::GetString(cooldown.EndKey()).empty()) {
             double end = 0;
             cooldown.CountVideo(end);  // the cycle's one video: the wait begins
         }
         if (t.cooldownButton) engine::DestroyImmediate(t.cooldownButton->gameObject());
         t.cooldownButton = engine::GameObject::Create("WatchAd")->AddComponent<WatchAdGetReward>();
         t.cooldownButton->keyWord = kCooldownWord;
         t.cooldownButton->watchTimes = 1;
         t.cooldownButton->waitTime = static_cast<float>(kCooldown);
     },
     [](ClockTable&) { return RewardCooldown(kCooldownWord, 1, static_cast<float>(kCooldown)).IsOpen() ? 1.0 : 0.0; },
     "clockTableLastReTime", true},
    // Analytics events raised in the first seconds are held on the frame clock: the wall clock must
    // neither release nor keep them.
    {"analytics hold", AnalyticsEvent::kHoldSeconds + 1.5, 1,
     [](ClockTable&) {
         kits::AnalyticsSdk::Reset();
         AnalyticsEvent::LogEventName("ClockTable");
     },
     [](ClockTable&) {
         double n = 0;
         for (const auto& event : kits::AnalyticsSdk::Events()) n += event.name == "ClockTable" ? 1 : 0;
         return n;
     },
     nullptr, false},
};

const Anomaly kAnomalies[] = {
    {"NewYear", [](ClockTable& t) { t.wall->Set(kNewYearsEve + 3600 - 5); },  // 5 s before midnight
     [](ClockTable& t, const ClockUser& u) { t.Pass(u.period); }, false, 1, 1},
    {"DaylightSavingForward", nullptr, [](ClockTable& t, const ClockUser&) { t.ShiftLocalOffset(3600); }, false, 0, 0},
    {"DaylightSavingBack", [](ClockTable& t) { t.ShiftLocalOffset(3600); },
     [](ClockTable& t, const ClockUser&) { t.ShiftLocalOffset(0); }, false, 0, 0},
    {"SetBackAnHour", nullptr, [](ClockTable& t, const ClockUser&) { t.wall->Advance(-3600); }, false, 0, 0},
    {"SetBackADay", nullptr, [](ClockTable& t, const ClockUser&) { t.wall->Advance(-86400); }, false, 0, 0},
    {"SetBackADayWhileClosed", nullptr, [](ClockTable& t, const ClockUser&) { t.wall->Advance(-86400); }, true, 0, 0},
    {"AYearAhead", nullptr, [](ClockTable& t, const ClockUser&) { t.wall->Advance(365LL * 86400); }, false, 0, -1},
    {"StoredDueInTheFuture", nullptr,
     [](ClockTable& t, const ClockUser& u) {
         if (u.dueKey) engine::Prefs::SetString(u.dueKey, TimerClock::Format(t.Now() + 365.0 * 86400));
     },
     true, 0, 0},
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ClockUser, Anomaly>>& info) {
    std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

TEST_P(ClockTable, NoTimerPaysTwicePaysForTimeNotPassedOrStalls) {
    const auto& [user, anomaly] = GetParam();
    if (anomaly.whileClosed && !user.restartable) GTEST_SKIP() << user.name << " starts only with the process";
    if (anomaly.before) anomaly.before(*this);
    user.start(*this);
    tw.Step();
    const double atStart = user.paid(*this);
    ASSERT_EQ(atStart, 0.0) << "paid before any time passed";

    anomaly.disturb(*this, user);
    if (anomaly.whileClosed) {
        Restart();
        user.start(*this);
    }
    tw.Step(3, 1.0 / 60);  // a few frames: whatever the disturbance pays is paid once
    const double now = user.paid(*this);
    const double maxNow = anomaly.maxNow < 0 ? user.capacity : anomaly.maxNow;
    EXPECT_GE(now, anomaly.minNow);
    EXPECT_LE(now, maxNow);
    tw.Step(3, 1.0 / 60);
    EXPECT_EQ(user.paid(*this), now) << "paid again without time passing";

    // Time goes on normally: within one period (and a little) it pays again, and only once.
    Pass(user.period + 2);
    const double later = user.paid(*this);
    if (now < user.capacity) {
        EXPECT_GE(later, now + 1) << "stalled for more than a period";
    }
    EXPECT_LE(later, std::min(user.capacity, now + 2)) << "paid more than the time that passed";
}

void PrintTo(const ClockUser& u, std::ostream* out) { *out << u.name; }
void PrintTo(const Anomaly& a, std::ostream* out) { *out << a.name; }

INSTANTIATE_TEST_SUITE_P(Anomalies, ClockTable,
                         ::testing::Combine(::testing::ValuesIn(kUsers), ::testing::ValuesIn(kAnomalies)), CaseName);

}  // namespace
}  // namespace economytest
