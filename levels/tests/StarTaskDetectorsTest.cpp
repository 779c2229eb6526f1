/*
 * Checks the detectors that decide a level's star tasks, by writing the mission's counters
 * directly instead of driving. Earn-kind detectors keep their star closed until a counter passes
 * its threshold; keep-kind detectors open it at the start and close it at the failing event.
 * Either way the verdict falls once: it is logged, and the detector switches its own object off.
 * Settings are applied before the first frame, when a detector sets itself up, so counters, clock
 * and user data that it reads then must be ready as well. The car task reads user data from a
 * small set of records that replaces the shipped data for the length of a test.
 */
#include <functional>
#include <memory>

#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "levels/detectors/CarDistanceDetect.h"
#include "levels/detectors/CarHitDetect.h"
#include "levels/detectors/CarNeedDetect.h"
#include "levels/detectors/CtrlDetect.h"
#include "levels/detectors/DoubleFlashDetect.h"
#include "levels/detectors/FirstCameraDetect.h"
#include "levels/detectors/FlashLightDetect.h"
#include "levels/detectors/InGameTimeDetect.h"
#include "levels/detectors/KeepMaxSpeedDetect.h"
#include "levels/detectors/LowSpeedDetect.h"
#include "levels/detectors/ParkFaildetect.h"
#include "levels/nodes/TipNode.h"
#include "levels/detectors/swperDetect.h"
#include "levels/tests/ParkingFixture.h"

namespace parking_test {
namespace {

using Settings = std::vector<EasyPrefabsStringData>;
using MakeDetector = std::function<StarTaskDetector*(GameObject*)>;

// Wraps the adding of one detector type in a plain function, so that detectors of different types
// can share one table and be handled through their base class.
template <class T>
MakeDetector Make() {
    return [](GameObject* g) -> StarTaskDetector* { return g->AddComponent<T>(); };
}

// The type text comes from T, so the argument's C++ type matters: 2 is written as an integer and
// 2.0f as a float. A car name has to be passed as std::string, because a literal would make T a
// character array.
template <class T>
EasyPrefabsStringData Setting(const std::string& name, const T& value) {
    return {name, EasyPrefabExData::TypeText<T>(), EasyPrefabExData::ValueText(value)};
}

// The two cars differ in what the car task asks about: car1 is at level 5 with a wheel applied,
// car2 is at level 4 with none. There is no record for car9, which one case uses on purpose.
constexpr const char* kCars = R"({
  "UserData": { "_gdeSchema": "UserData", "nowlevel": 1, "nowcar": "car1" },
  "car1": { "_gdeSchema": "Car", "nowLevel": 5, "nowpaint": "car1_Paint12", "nowwheel": "car1_Wheel1" },
  "car2": { "_gdeSchema": "Car", "nowLevel": 4, "nowpaint": "car2_Paint2", "nowwheel": "" },
  "car1_Paint12": { "_gdeSchema": "Item" },
  "car1_Wheel1": { "_gdeSchema": "Item" },
  "car2_Paint2": { "_gdeSchema": "Item" }
})";

class StarTaskDetectors : public ParkingFixture {
protected:
    void SetUp() override {
        ParkingFixture::SetUp();
        UseData(kCars);
    }
    // The data set is shared beyond this fixture, so the shipped one is put back for whatever test
    // runs next.
    void TearDown() override { UseShippedData(); }

    // A detector with its settings applied before its first frame, as a level build does.
    StarTaskDetector* Detector(const MakeDetector& make, const Settings& settings = {}) {
        StarTaskDetector* d = make(GameObject::Create("Detector"));
        d->SetExData(settings);
        return d;
    }
    // Counts log entries that begin with the text. A short prefix therefore covers more: "Task
    // done" counts the reports for any star, and "Task" counts failures too.
    size_t Reports(const char* what) {
        size_t n = 0;
        for (const auto& e : tw.log().Entries()) n += e.message.rfind(what, 0) == 0;
        return n;
    }
    // Lets several cases share one level. Of the stars only star2 is cleared, as the detectors use
    // mission 2 by default; a test that looks at the others must clear them itself. The speed is
    // set to 100 so that no low-speed time builds up unasked, and the cleared log lets the report
    // counts start from zero. The level clock is left alone.
    void ResetMission() {
        mission->star2 = false;
        mission->totalRunDistance = mission->firstCameraKeepTime = mission->swperKeepTime = 0;
        mission->maxSpeedKeepTime = mission->doubleFlashKeepTime = 0;
        mission->openLeftFlashTime = mission->openRightFlashTime = 0;
        mission->gravityCtrlKeepTime = mission->wheelCtrlKeepTime = mission->arrowCtrlKeeptime = 0;
        mission->totalHitTimes = mission->npcHitTimes = mission->parkFailTimes = 0;
        mission->nowCarspeed = 100;
        tw.log().Clear();
    }
};

TEST_F(StarTaskDetectors, SettingsAreRegisteredByNameInTheirOrderWithTheirDefaults) {
    struct Case {
        const char* name;
        MakeDetector make;
        std::vector<std::string> entries;  // name=value
    };
    const std::vector<Case> cases = {
        {"CarDistanceDetect", Make<CarDistanceDetect>(), {"distance=100", "missionId=2"}},
        {"FirstCameraDetect", Make<FirstCameraDetect>(), {"keepTime=5", "missionId=2"}},
        {"swperDetect", Make<swperDetect>(), {"keepTime=5", "missionId=2"}},
        {"KeepMaxSpeedDetect", Make<KeepMaxSpeedDetect>(), {"keepTime=5", "missionId=2"}},
        {"DoubleFlashDetect", Make<DoubleFlashDetect>(), {"keepTime=1", "missionId=2"}},
        {"FlashLightDetect", Make<FlashLightDetect>(), {"leftKeepTime=1", "rightKeepTime=1", "missionId=2"}},
        {"CtrlDetect", Make<CtrlDetect>(),
         {"keepTime=5", "missionId=2", "arrowCtrl=False", "wheelCtrl=True", "gravityCtrl=False"}},
        {"CarNeedDetect", Make<CarNeedDetect>(),
         {"needCar=False", "CarName=", "needPaint=False", "paintId=1", "needWheel=False", "wheelId=1",
          "needFullLevel=False", "missionId=2"}},
        {"CarHitDetect", Make<CarHitDetect>(), {"onlyNpc=False", "missionId=2", "maxTime=1"}},
        {"ParkFaildetect", Make<ParkFaildetect>(), {"missionId=2", "maxTime=1"}},
        {"InGameTimeDetect", Make<InGameTimeDetect>(), {"missionId=2", "maxTime=1"}},
        {"LowSpeedDetect", Make<LowSpeedDetect>(), {"missionId=2", "lowSpeed=5", "keepTime=10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarTaskDetector* d = Detector(c.make);
        // Reads the fields back into the list before any frame has run. That matters for
        // InGameTimeDetect, which overwrites maxTime when it starts.
        d->GetExData();
        std::vector<std::string> entries;
        // Joining name and value keeps the order of registration in the comparison, so a setting
        // that moves fails the test just like a changed default.
        for (const auto& e : d->dataList) entries.push_back(e.Name + "=" + e.value);
        EXPECT_EQ(entries, c.entries);
        engine::DestroyImmediate(d->gameObject());
    }
}

// Each earn-kind detector: nothing at its threshold, the star once just past it, then silence.
TEST_F(StarTaskDetectors, EarnKindReportsOnceItsCounterPassesTheThresholdThenSwitchesOff) {
    using Counter = std::function<void(InGameMission&, float)>;
    struct Case {
        const char* name;
        MakeDetector make;
        Settings settings;
        float threshold;
        Counter set;
    };
    // Cases with empty settings rely on the default thresholds, 5 seconds for most and 1 for the
    // hazard lights, so the threshold column has to follow those defaults.
    const std::vector<Case> cases = {
        {"distance", Make<CarDistanceDetect>(), {Setting("distance", 50.0f)}, 50,
         [](InGameMission& m, float v) { m.totalRunDistance = v; }},
        {"cab view", Make<FirstCameraDetect>(), {Setting("keepTime", 3.0f)}, 3,
         [](InGameMission& m, float v) { m.firstCameraKeepTime = v; }},
        {"wipers", Make<swperDetect>(), {}, 5, [](InGameMission& m, float v) { m.swperKeepTime = v; }},
        {"top speed", Make<KeepMaxSpeedDetect>(), {}, 5, [](InGameMission& m, float v) { m.maxSpeedKeepTime = v; }},
        {"hazard lights", Make<DoubleFlashDetect>(), {}, 1,
         [](InGameMission& m, float v) { m.doubleFlashKeepTime = v; }},
        {"indicators", Make<FlashLightDetect>(), {Setting("leftKeepTime", 2.0f), Setting("rightKeepTime", 2.0f)}, 2,
         [](InGameMission& m, float v) { m.openLeftFlashTime = m.openRightFlashTime = v; }},
        {"steering wheel", Make<CtrlDetect>(), {}, 5, [](InGameMission& m, float v) { m.wheelCtrlKeepTime = v; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMission();
        Settings settings = c.settings;
        settings.push_back(Setting("missionId", 2));
        StarTaskDetector* d = Detector(c.make, settings);
        Frames(1);
        EXPECT_FALSE(mission->star2);  // earn kind: closed until earned
        // Reaching the threshold is not enough. With a distance of 50, a counter at 50 leaves the
        // star closed and 50.01 earns it.
        c.set(*mission, c.threshold);
        Frames(2);
        EXPECT_FALSE(mission->star2);
        c.set(*mission, c.threshold + 0.01f);
        Frames(1);
        EXPECT_TRUE(mission->star2);
        // The log counts tasks from zero, so mission 2 is reported as TASK1.
        EXPECT_EQ(Reports("Task done: TASK1"), 1u);
        EXPECT_FALSE(d->gameObject()->activeSelf());
        // The counter still stands above its threshold, so closing the star by hand would let a
        // detector that is still running earn it again at once.
        mission->CloseStar(2);
        Frames(3);
        EXPECT_FALSE(mission->star2);
        EXPECT_EQ(Reports("Task done"), 1u);
    }
}

TEST_F(StarTaskDetectors, IndicatorsNeedBothSidesAndControlLayoutsCountOnlyWhenEnabled) {
    ResetMission();
    Detector(Make<FlashLightDetect>());
    // Left is far past its 1 second while right is still at 0. The task is done only when right
    // reaches 1.5, so the two times are not added together.
    mission->openLeftFlashTime = 5;
    Frames(2);
    EXPECT_EQ(Reports("Task done"), 0u);
    mission->openRightFlashTime = 1.5f;
    Frames(1);
    EXPECT_EQ(Reports("Task done"), 1u);

    ResetMission();
    Detector(Make<CtrlDetect>());  // the wheel only, by default
    // Both times are well over the default 5 seconds, but their layouts are switched off and do
    // not count.
    mission->gravityCtrlKeepTime = mission->arrowCtrlKeeptime = 9;
    Frames(2);
    EXPECT_EQ(Reports("Task done"), 0u);

    ResetMission();
    // The wheel layout stays on by default, so two layouts are active here, and both pass the 2
    // seconds together.
    StarTaskDetector* both = Detector(Make<CtrlDetect>(), {Setting("gravityCtrl", true), Setting("keepTime", 2.0f)});
    mission->gravityCtrlKeepTime = mission->wheelCtrlKeepTime = 3;
    Frames(1);
    EXPECT_EQ(Reports("Task done"), 2u);  // each satisfied layout, in the same frame
    // Switching off must wait until every layout has been looked at, or the second report would be
    // lost.
    EXPECT_FALSE(both->gameObject()->activeSelf());
}

// Each keep-kind detector: the star opens at the start, survives what does not count, and is
// lost once at the failing event.
TEST_F(StarTaskDetectors, KeepKindOpensItsStarAtStartAndLosesItOnTheFailingEvent) {
    using Event = std::function<void(StarTaskDetectors&)>;
    // Events receive the whole fixture rather than just the mission, because some of them need to
    // let time pass or to set the level clock.
    struct Case {
        const char* name;
        MakeDetector make;
        Settings settings;
        Event harmless;
        Event failing;
    };
    // For hits and park failures, reaching maxTime already loses the star: with a limit of 2, one
    // hit is harmless and the second fails. With onlyNpc set, five hits in total do no harm, but a
    // single one in npcHitTimes does.
    const std::vector<Case> cases = {
        {"hits", Make<CarHitDetect>(), {Setting("maxTime", 2)},
         [](StarTaskDetectors& f) { f.mission->totalHitTimes = 1; },
         [](StarTaskDetectors& f) { f.mission->totalHitTimes = 2; }},
        {"traffic hits only", Make<CarHitDetect>(), {Setting("onlyNpc", true)},
         [](StarTaskDetectors& f) { f.mission->totalHitTimes = 5; },
         [](StarTaskDetectors& f) { f.mission->npcHitTimes = 1; }},
        {"park failures", Make<ParkFaildetect>(), {}, [](StarTaskDetectors&) {},
         [](StarTaskDetectors& f) { f.mission->parkFailTimes = 1; }},
        {"low speed", Make<LowSpeedDetect>(), {Setting("keepTime", 0.5f)},
         [](StarTaskDetectors& f) {
             f.mission->nowCarspeed = 5;  // not below
             f.Wait(1.0);
         },
         [](StarTaskDetectors& f) {
             // 0.6 seconds just below the limit of 5 is more than the 0.5 seconds allowed. The
             // full second spent at exactly 5 before that added nothing.
             f.mission->nowCarspeed = 4.9f;
             f.Wait(0.6);
         }},
        {"level clock", Make<InGameTimeDetect>(), {Setting("maxTime", 30)},
         [](StarTaskDetectors& f) { f.rule->time = 70.5f; }, [](StarTaskDetectors& f) { f.rule->time = 69.9f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMission();
        // Must be set before the detector's first frame, because the clock detector works out its
        // limit from this value at that moment.
        rule->time = 100;
        StarTaskDetector* d = Detector(c.make, c.settings);
        Frames(1);
        EXPECT_TRUE(mission->star2);
        c.harmless(*this);
        Frames(1);
        EXPECT_TRUE(mission->star2);
        EXPECT_TRUE(d->gameObject()->activeSelf());
        c.failing(*this);
        Frames(1);
        EXPECT_FALSE(mission->star2);
        EXPECT_EQ(Reports("Task failed: TASK1"), 1u);
        EXPECT_FALSE(d->gameObject()->activeSelf());
        // The failing condition still holds, so a detector that kept running would close the
        // reopened star again within these frames.
        mission->OpenStar(2);
        Frames(3);
        EXPECT_TRUE(mission->star2);
        EXPECT_EQ(Reports("Task failed"), 1u);
    }
}

TEST_F(StarTaskDetectors, AMissionIdOutsideOneToThreeIsLoggedAndDoesNothing) {
    // The ids just outside the range on either side, and a negative one.
    for (int id : {0, 4, -1}) {
        SCOPED_TRACE(id);
        ResetMission();
        // The reset clears only star2, and a wrong id might reach either of the other stars.
        mission->star1 = mission->star3 = false;
        StarTaskDetector* earn = Detector(Make<CarDistanceDetect>(), {Setting("missionId", id)});
        StarTaskDetector* keep = Detector(Make<ParkFaildetect>(), {Setting("missionId", id)});
        // These values would earn the first detector's star and lose the second's if the id were
        // valid.
        mission->totalRunDistance = 1000;
        mission->parkFailTimes = 5;
        Frames(3);
        EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "is not a star task"));
        // Neither a success nor a failure is reported, and the error text does not begin with
        // "Task", so it is not counted here.
        EXPECT_EQ(Reports("Task"), 0u);
        EXPECT_FALSE(mission->star1 || mission->star2 || mission->star3);
        EXPECT_TRUE(earn->gameObject()->activeSelf());
        EXPECT_TRUE(keep->gameObject()->activeSelf());
    }
}

TEST_F(StarTaskDetectors, TheTimeThresholdIsTheClockMinusMaxTimeCutTowardsZero) {
    struct Case {
        float clock;
        int maxTime;
        int threshold;
    };
    // The cut drops the fraction rather than rounding down: 100.7 - 30 = 70.7 becomes 70, and 10.5
    // - 20 = -9.5 becomes -9, not -10.
    for (Case c : {Case{100.7f, 30, 70}, Case{10.5f, 20, -9}, Case{45, 45, 0}}) {
        SCOPED_TRACE(c.clock);
        ResetMission();
        rule->time = c.clock;
        // The cast is valid because this maker adds exactly that type. It is needed to read
        // maxTime, which holds the computed threshold after the first frame and no longer the
        // setting.
        auto* d = static_cast<InGameTimeDetect*>(Detector(Make<InGameTimeDetect>(), {Setting("maxTime", c.maxTime)}));
        Frames(1);
        EXPECT_EQ(d->maxTime, c.threshold);
        engine::DestroyImmediate(d->gameObject());
    }

    // Free ride: the clock counts up from 0 and never falls below its start.
    ResetMission();
    // The limit becomes 0 - 30 = -30, and the clock climbs from 0 to 500 over the loop, so it only
    // moves further away from failing.
    rule->time = 0;
    rule->isFreeMode = true;
    StarTaskDetector* freeRide = Detector(Make<InGameTimeDetect>(), {Setting("maxTime", 30)});
    for (int i = 0; i < 50; ++i) {
        rule->time += 10;
        Frames(1);
    }
    EXPECT_TRUE(mission->star2);
    EXPECT_TRUE(freeRide->gameObject()->activeSelf());
}

TEST_F(StarTaskDetectors, LowSpeedTimeAddsUpOverTheWholeLevel) {
    ResetMission();
    // Slow time adds up to 6 + 3 = 9 seconds, which still keeps the star. The 5 seconds at speed
    // 12 neither count nor reset the sum, and the last 1.1 seconds bring it to 10.1.
    Detector(Make<LowSpeedDetect>());  // 10 s in all below speed 5
    mission->nowCarspeed = 0;
    Wait(6.0);
    mission->nowCarspeed = 12;
    Wait(5.0);
    mission->nowCarspeed = 4.9f;
    Wait(3.0);
    EXPECT_TRUE(mission->star2);
    Wait(1.1);
    EXPECT_FALSE(mission->star2);
}

TEST_F(StarTaskDetectors, TheCarTaskIsJudgedOnceTwoSecondsAfterTheStart) {
    struct Case {
        const char* name;
        Settings settings;
        const char* nowcar;
        bool earns;
    };
    // Requirements that are switched off are ignored, so a detector with none earns its star with
    // any car. For a required paint or wheel, the id defaults to 1. An empty wheel name and a car
    // without a record count as not met.
    const std::vector<Case> cases = {
        {"no requirement", {}, "car1", true},
        {"the car driven", {Setting("needCar", true), Setting("CarName", std::string("car1"))}, "car1", true},
        {"another car", {Setting("needCar", true), Setting("CarName", std::string("car2"))}, "car1", false},
        {"paint 1 also matches Paint12", {Setting("needPaint", true)}, "car1", true},
        {"paint 2", {Setting("needPaint", true), Setting("paintId", 2)}, "car1", false},
        {"wheel 1", {Setting("needWheel", true)}, "car1", true},
        {"no wheel applied", {Setting("needWheel", true)}, "car2", false},
        {"fully upgraded", {Setting("needFullLevel", true)}, "car1", true},
        {"one level short", {Setting("needFullLevel", true)}, "car2", false},
        {"a car without a record", {Setting("needPaint", true)}, "car9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMission();
        // The car has to be chosen before the detector is made, so that the judgement sees the one
        // meant by the case.
        Main::Sington()->GetUserData()->nowcar = std::string(c.nowcar);
        StarTaskDetector* d = Detector(Make<CarNeedDetect>(), c.settings);
        // The checks stand on both sides of the two-second mark, at 1.9 and 2.1 seconds.
        Wait(1.9);
        EXPECT_FALSE(mission->star2);
        Wait(0.2);
        EXPECT_EQ(mission->star2, c.earns);
        // Only a detector that earned its star switches off. One that did not stays active, and no
        // failure is expected in the log.
        EXPECT_EQ(d->gameObject()->activeSelf(), !c.earns);
        // Longer than another two-second wait, so a second judgement would show up as an extra
        // report.
        Wait(2.5);
        EXPECT_EQ(Reports("Task done"), c.earns ? 1u : 0u);
    }
}

TEST_F(StarTaskDetectors, TheLevelOneLightTasksStartTheNextTipOnlyWhenItIsIdle) {
    struct Case {
        const char* name;
        int level;
        bool used;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"level 1", 1, false, true},
        {"another level", 2, false, false},
        {"tip already used", 1, true, false},
    };
    // Both detector types go through the same cases, as either of them can start the tip.
    const std::vector<std::pair<const char*, MakeDetector>> detectors = {
        {"indicators", Make<FlashLightDetect>()}, {"hazard lights", Make<DoubleFlashDetect>()}};
    for (const auto& [kind, make] : detectors)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + ", " + c.name);
            ResetMission();
            Main::Sington()->GetUserData()->nowlevel = c.level;
            // The tip carries this exact name and exists before the detector's first frame, so
            // that it can be found whenever the detector goes looking for it.
            auto* tip = GameObject::Create("(Level1Tip3)")->AddComponent<TipNode>();
            tip->delayTime = 1000;  // the tip's own showing is not under test
            tip->used = c.used;
            Detector(make);
            Frames(1);
            // Raising all three counters satisfies whichever of the two detectors is under test.
            mission->openLeftFlashTime = mission->openRightFlashTime = mission->doubleFlashKeepTime = 9;
            Frames(1);
            // The task is done in every case; the level and the used flag decide only whether the
            // tip starts.
            EXPECT_EQ(Reports("Task done"), 1u);
            EXPECT_EQ(tip->isActive, c.starts);
            // Removed at once, so that the next case does not meet an old tip of the same name
            // whose state is already spent.
            engine::DestroyImmediate(tip->gameObject());
        }
}

}  // namespace
}  // namespace parking_test
