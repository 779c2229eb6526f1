// The stamina and fuel timers on the wall clock: arming, credits after an absence, clock
// anomalies, stored values of the old clock, bad periods and the countdown texts.
#include <cmath>

#include "economy/tests/EconomyFixture.h"
#include "economy/timers/CountdownText.h"
#include "economy/timers/OilAdder.h"
#include "economy/timers/PPSystem.h"
#include "engine/prefs/Prefs.h"

namespace economytest {
namespace {

// Both periods are in seconds. Twenty fuel periods fit into one stamina period, so one absence can
// leave stamina untouched and still pay many units of fuel.
constexpr double kStaminaT = 360.0;
constexpr double kFuelT = 18.0;  // 1800 s for a tank of 100

using WallClockTimers = EconomyTest;

TEST_F(WallClockTimers, FirstStartArmsOnePeriodAheadAndCreditsNothing) {
    double start = Now();
    PPSystem* stamina = PPSystem::Instance();
    OilAdder* fuel = OilAdder::GetSington();
    EXPECT_EQ(engine::Prefs::GetInt("PPSystemFristTimeInit"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("fristStart_Oil"), 1);
    EXPECT_DOUBLE_EQ(StoredDue("PPSystem_lastRemainTime_AddPP"), start + kStaminaT);
    EXPECT_DOUBLE_EQ(StoredDue("lastRemainTime_Oil"), start + kFuelT);
    // The raw text is compared too, so the stored form must be exactly what TimerClock::Format
    // writes and not merely something that parses to the same number.
    EXPECT_EQ(engine::Prefs::GetString("PPSystem_lastRemainTime_AddPP"),
              TimerClock::Format(start + kStaminaT));
    EXPECT_DOUBLE_EQ(stamina->lastTime_AddPP, start + kStaminaT);
    EXPECT_EQ(stamina->nowPP, 3);
    EXPECT_FLOAT_EQ(User()->gameOil, 10.0f);

    // One second short of the due time nothing may be paid. The next second reaches it exactly, so
    // a lateness of 0 already earns a point.
    Away(359);
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 3);
    Away(1);
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 4);
    EXPECT_EQ(User()->gamePP.get(), 4);
    EXPECT_DOUBLE_EQ(StoredDue("PPSystem_lastRemainTime_AddPP"), Now() + kStaminaT);
    EXPECT_FLOAT_EQ(fuel->oneLifeWaitTime, 18.0f);
}

// The game closed right after the timers armed, and opened again `absence` seconds later.
TEST_F(WallClockTimers, AnAbsenceCreditsByTheLatenessRule) {
    struct Case {
        double absence;
        int stamina;  // from 3 of 10: 1 + trunc(lateness / T)
        float fuel;   // from 10 of 100: trunc(lateness / T) past one period of lateness, else 1
    };
    // Lateness counts from the due time, not from closing. After 5 stamina periods (1800 s)
    // stamina is 1440 s late, which gives 1 + 4 = 5 points and 3 + 5 = 8. Fuel was due after 18 s,
    // so it is 1782 s late: 99 units on top of 10, cut to the capacity of 100.
    const Case cases[] = {
        {0, 3, 10},
        {kStaminaT - 1, 3, 10 + 18},  // fuel: 341 s late, 18.9 of its periods
        {kStaminaT, 4, 10 + 19},
        {5 * kStaminaT, 8, 100},  // fuel capped
        {100 * kStaminaT, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.absence);
        engine::Prefs::DeleteAll();
        Restart();
        double closed = Now();
        engine::Prefs::SetInt("PPSystemFristTimeInit", 1);
        engine::Prefs::SetString("PPSystem_lastRemainTime_AddPP", TimerClock::Format(closed + kStaminaT));
        // The first-start flag has to go with the stored due time. Without it OilAdder::Init would
        // arm a fresh period over the value written on the next line, and the absence would earn
        // nothing.
        engine::Prefs::SetInt("fristStart_Oil", 1);
        engine::Prefs::SetString("lastRemainTime_Oil", TimerClock::Format(closed + kFuelT));
        Away(static_cast<std::int64_t>(c.absence));
        EXPECT_EQ(PPSystem::Instance()->nowPP, c.stamina);
        // The default of 3 equals the starting stamina, so the cases that credit nothing hold even
        // if the key was never written.
        EXPECT_EQ(engine::Prefs::GetInt("UserData_gamePP", 3), c.stamina);
        // Creating the fuel timer is enough to pay the absence, because Init ends in Regenerate.
        // No step is run before the tank is read.
        OilAdder::GetSington();
        EXPECT_FLOAT_EQ(User()->gameOil, c.fuel);
    }
}

TEST_F(WallClockTimers, FuelLatenessInItsOwnPeriods) {
    struct Case {
        double lateness;  // in fuel periods
        float credited;
    };
    // Exactly one period late still takes the single-unit branch, since the bulk branch needs more
    // than one. At 2.78 periods (50.04 s) the bulk branch truncates to 2, so up to two periods of
    // lateness pay the same single unit.
    for (Case c : {Case{0.0, 1}, Case{0.5, 1}, Case{1.0, 1}, Case{1.5, 1}, Case{2.78, 2}, Case{4.0, 4}}) {
        SCOPED_TRACE(c.lateness);
        engine::Prefs::DeleteAll();
        Restart();
        engine::Prefs::SetInt("fristStart_Oil", 1);
        engine::Prefs::SetString("lastRemainTime_Oil", TimerClock::Format(Now() - c.lateness * kFuelT));
        OilAdder::GetSington();
        EXPECT_FLOAT_EQ(User()->gameOil, 10.0f + c.credited);
    }
}

TEST_F(WallClockTimers, ThePartsOwnStaminaExample) {
    engine::Prefs::SetInt("PPSystemFristTimeInit", 1);
    engine::Prefs::SetString("PPSystem_lastRemainTime_AddPP", TimerClock::Format(Now() - 1000));
    // The fuel rule would pay only 2 for the same 2.78 periods of lateness. The two timers differ
    // by that extra point, so their credit formulas can't be merged without changing results.
    EXPECT_EQ(PPSystem::Instance()->nowPP, 6);  // 1 + trunc(1000 / 360) = 3 points
}

TEST_F(WallClockTimers, NewYearAndDaylightSavingCreditNormally) {
    // Armed at 23:57 local time on New Year's Eve (local = UTC + 1 h).
    auto summer = std::make_shared<engine::ManualWallClock>(kNewYearsEve - 180, 3600);
    engine::WallClock::Use(summer);
    PPSystem* stamina = PPSystem::Instance();
    double due = stamina->lastTime_AddPP;
    // The day of the year drops from 365 to 1 while the timer is running. A due time kept relative
    // to the year would appear to run backwards here.
    EXPECT_EQ(engine::WallClock::Now().dayOfYear, 365);
    summer->Advance(static_cast<std::int64_t>(kStaminaT));  // into the first of January
    EXPECT_EQ(engine::WallClock::Now().dayOfYear, 1);
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 4);

    // The local offset falls back by an hour: the timer, on UTC, does not notice.
    auto winter = std::make_shared<engine::ManualWallClock>(kNewYearsEve - 180 + 360, 0);
    // The replacement clock starts at the same UTC second the first one had reached, -180 + 360,
    // so the local offset is the only thing that changes.
    engine::WallClock::Use(winter);
    EXPECT_DOUBLE_EQ(stamina->lastTime_AddPP, due + kStaminaT);
    winter->Advance(static_cast<std::int64_t>(kStaminaT) - 1);
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 4);
    winter->Advance(1);
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 5);
}

TEST_F(WallClockTimers, AClockSetBackPaysNothingAndStallsAtMostOnePeriod) {
    PPSystem* stamina = PPSystem::Instance();
    OilAdder::GetSington();
    // Going back a day leaves the fuel due time 86418 s ahead, far more than one period.
    // Regenerate takes that as a clock change and re-arms; otherwise the next unit would be held
    // back for the whole day.
    Away(-86400);
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 3);
    EXPECT_FLOAT_EQ(User()->gameOil, 10.0f);
    EXPECT_DOUBLE_EQ(StoredDue("PPSystem_lastRemainTime_AddPP"), Now() + kStaminaT);
    EXPECT_DOUBLE_EQ(StoredDue("lastRemainTime_Oil"), Now() + kFuelT);
    Away(static_cast<std::int64_t>(kStaminaT));
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 4);

    // The same set back while the game was closed is mended when the timers start.
    engine::Prefs::SetString("PPSystem_lastRemainTime_AddPP", TimerClock::Format(Now() + 86400));
    // Destroying the object makes the next Instance() build a new timer that has to read the
    // stored due time, instead of carrying on with the one in memory.
    engine::DestroyImmediate(stamina->gameObject());
    EXPECT_DOUBLE_EQ(PPSystem::Instance()->lastTime_AddPP, Now() + kStaminaT);
}

TEST_F(WallClockTimers, StoredValuesOfTheOldClockOrUnreadableOnesReArm) {
    // The first two values are readable numbers, but tiny beside a wall clock time. Taken at face
    // value they would be late enough to fill stamina, so an unchanged 3 shows that they are
    // discarded without credit. "1e400" is beyond the range of a double.
    for (const char* stored : {"8640000", "31622399.5", "abc", "", "nan", "1e400"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetInt("PPSystemFristTimeInit", 1);
        engine::Prefs::SetString("PPSystem_lastRemainTime_AddPP", stored);
        // The timer of the previous round has to go first, or Instance() would hand it back
        // without looking at the new stored text.
        if (PPSystem::single) engine::DestroyImmediate(PPSystem::single->gameObject());
        PPSystem* stamina = PPSystem::Instance();
        EXPECT_EQ(stamina->nowPP, 3);
        EXPECT_DOUBLE_EQ(StoredDue("PPSystem_lastRemainTime_AddPP"), Now() + kStaminaT);
    }
}

TEST_F(WallClockTimers, PeriodsFromBadDataFallBackToTheDefaults) {
    // A period of 0 would be divided by when lateness is counted, and a capacity of 0 when the
    // fuel period and the percentage are worked out. With the default capacity, 1800 / 100 gives
    // 18 s again.
    UseData(R"({ "UserData": { "_gdeSchema": "UserData", "gamePP": 2, "maxPP": 10, "ppAddTime": 0,
                               "gameOil": 5, "MaxOil": 0, "oilAddTime": 1800 } })");
    PPSystem* stamina = PPSystem::Instance();
    EXPECT_FLOAT_EQ(stamina->onePPAddTime, 360.0f);
    OilAdder* fuel = OilAdder::GetSington();
    EXPECT_TRUE(std::isfinite(fuel->oneLifeWaitTime));
    EXPECT_GT(fuel->oneLifeWaitTime, 0.0f);
    EXPECT_TRUE(std::isfinite(fuel->OilPesent()));
    EXPECT_TRUE(tw.log().Contains("Stamina timer: period 0 is not usable"));
    Away(100000);
    tw.Step();
    EXPECT_EQ(stamina->nowPP, 10);
}

TEST_F(WallClockTimers, StaminaNeverGoesBelowZero) {
    User()->gamePP = -1;  // left by an older version that spent without a test
    PPSystem* stamina = PPSystem::Instance();
    EXPECT_EQ(stamina->nowPP, 0);
    EXPECT_EQ(User()->gamePP.get(), 0);
    EXPECT_FALSE(stamina->UsePP(1));
    EXPECT_EQ(stamina->nowPP, 0);
    stamina->AddPP(2);
    EXPECT_TRUE(stamina->UsePP(2));
    // The default of -5 can't be mistaken for a stored 0, so this proves that the spending was
    // written to the preferences.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_gamePP", -5), 0);
}

TEST_F(WallClockTimers, AFullRefillWithoutATimerInTheScene) {
    // The refill works on the user record alone: 3 + 100 is capped at 10, and the call must not
    // create a timer as a side effect.
    PPSystem::AddByWatchAd(100);
    EXPECT_EQ(User()->gamePP.get(), 10);
    EXPECT_FALSE(PPSystem::single);
}

TEST_F(WallClockTimers, FuelFallingDueInTheDrivingSceneIsPaidOnceBack) {
    OilAdder* fuel = OilAdder::GetSington();
    // This reference tells whether the timer outlived both scene changes. It is tested before the
    // raw pointer is used again.
    engine::Ref<OilAdder> kept(fuel);
    Enter("ingame");
    // 54 s pass against a due time of 18 s, so the unit is 36 s late on return, which is exactly
    // two periods.
    Away(static_cast<std::int64_t>(3 * kFuelT));
    tw.Step();
    EXPECT_FLOAT_EQ(User()->gameOil, 10.0f);  // nothing credited while driving
    Enter("Garage");
    ASSERT_TRUE(kept);
    EXPECT_FLOAT_EQ(User()->gameOil, 12.0f);  // lateness of two periods: two units
    EXPECT_DOUBLE_EQ(fuel->lastLifeTime, Now() + kFuelT);
}

TEST_F(WallClockTimers, RewardsFillTheTankAlsoInTheDrivingScene) {
    OilAdder* fuel = OilAdder::GetSington();
    Enter("ingame");
    fuel->AddPlayerLife(5);
    // The refused 5 units are checked before the reward is paid. Afterwards the cap would hide
    // them, because 10 + 95 and 10 + 5 + 95 both end at 100.
    EXPECT_FLOAT_EQ(User()->gameOil, 10.0f);
    fuel->WatchADsdPlayerLife(95);
    EXPECT_FLOAT_EQ(User()->gameOil, 100.0f);
    EXPECT_TRUE(fuel->OilIsFull());
    EXPECT_FLOAT_EQ(fuel->OilPesent(), 100.0f);
}

TEST(CountdownTexts, MinutesHoursAndShortForms) {
    EXPECT_EQ(CountdownText::HoursMinutesSeconds(4000), "01:06:40");
    // 90000 s is 25 hours; the whole day is dropped and one hour remains.
    EXPECT_EQ(CountdownText::HoursMinutesSeconds(90000), "01:00:00");
    EXPECT_EQ(CountdownText::HoursMinutesSeconds(3599), "59:59");
    EXPECT_EQ(CountdownText::MinutesSeconds(6000), "100:00");
    EXPECT_EQ(CountdownText::MinutesSeconds(599.5f), "09:59");
    EXPECT_EQ(CountdownText::MinutesSeconds(0), "00:00");
    EXPECT_EQ(CountdownText::ShortMinutesSeconds(545), "9:5");
}

TEST(TimerClockText, DueTimesReadBackExactly) {
    for (double value : {1798758000.0, 1798758000.5, 0.1, 40000000.0}) {
        EXPECT_EQ(TimerClock::Parse(TimerClock::Format(value)), value);
    }
    EXPECT_EQ(TimerClock::Parse(" 12.5 "), 12.5);
    // A decimal comma is refused as a whole rather than read as 12, so a due time can't silently
    // lose its fraction.
    EXPECT_FALSE(TimerClock::Parse("12,5"));
    EXPECT_FALSE(TimerClock::Parse("inf"));
}

}  // namespace
}  // namespace economytest
