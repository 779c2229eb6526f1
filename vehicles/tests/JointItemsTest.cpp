/*
 * Steps a test world through fixed frames and checks where joint items end up, whether they report
 * the end of a move, and what they log on bad settings. The base fixture builds sliders and
 * turning items and collects end reports in one shared list; a derived fixture adds sequences and
 * a second list for their begin and finish events. A typical test sets an item up, runs a frame so
 * that a frame time exists, gives the order, steps the world and then compares values and lists.
 * Orders that can finish within the call are checked before further frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/joints/JointItemTargetPercentControl.h"
#include "vehicles/joints/LineItem.h"
#include "vehicles/joints/MoveLocalItem.h"
#include "vehicles/joints/RotateLocalItem.h"
#include "vehicles/joints/ScaleLocalItem.h"
#include "vehicles/joints/TowardSupportItem.h"

namespace {

using engine::GameObject;
using JointItems::JointItem;
using JointItems::RotateLocalItem;

// Fifty frames a second. The expected values rest on it: a speed of 5 moves 5 * 0.02 = 0.1 a
// frame.
constexpr double kFrame = 0.02;

class JointItemsTest : public ::testing::Test {
protected:
    // A slider along local y between the limits, `speed` units a second.
    MoveLocalItem* Slide(float low, float high, float speed, float start = 0, const char* name = "slide") {
        GameObject* o = GameObject::Create(name);
        // The start value reaches the item only as the object's local y, so the position is set
        // before Init runs.
        o->transform()->SetLocalPosition({0, start, 0});
        auto* item = o->AddComponent<MoveLocalItem>();
        item->yAxis = true;
        item->actionLimit = {low, high};
        item->actionSpeed = speed;
        item->Init();
        return item;
    }
    // Unlike Slide it leaves Init uncalled, and the start angle comes from the caller through
    // SetCurrentValue.
    RotateLocalItem* Turn(float low, float high, float speed) {
        auto* item = GameObject::Create("turn")->AddComponent<RotateLocalItem>();
        item->yAxis = true;
        item->actionLimit = {low, high};
        item->actionSpeed = speed;
        return item;
    }
    // Records who reported an end, in order.
    JointItems::ItemCallback Record() {
        // The callback holds the fixture, so an item that keeps it goes on writing to the list in
        // later moves, not just in the one it was set for.
        return [this](GameObject* o) { ends.push_back(o ? o->name : "none"); };
    }
    void Frames(int n) { tw.Step(n, kFrame); }

    engine::TestWorld tw;
    // Starts empty for each test, since gtest builds a new fixture every time. Within a test it
    // only grows, so a test that counts reports in several rounds clears it in between.
    std::vector<std::string> ends;
};

TEST_F(JointItemsTest, PercentsAreTruncatedSharesOfTheRange) {
    struct Case {
        float low, high, value, percent;
    } cases[] = {
        {0, 30, 10, 33.33f}, {0, 30, -5, 0}, {0, 30, 30, 100}, {10, 20, 15, 50}, {0, 3, 2, 66.66f},
        {5, 5, 5, 0},  // an empty range reports 0, never NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high) + " at " + std::to_string(c.value));
        MoveLocalItem* item = Slide(c.low, c.high, 1);
        // The cut is to two decimals without rounding: 2 of 0..3 is 66.666..., which must give
        // 66.66 and not 66.67. Values outside the range are clamped first, so -5 of 0..30 gives 0.
        EXPECT_FLOAT_EQ(item->GetPercentFromValue(c.value), c.percent);
        // The way back clamps too: 150 percent of 10..20 is 20, and -3 percent is 10. For 5..5
        // both ends are 5.
        EXPECT_FLOAT_EQ(item->GetValueFromPercent(150), c.high);
        EXPECT_FLOAT_EQ(item->GetValueFromPercent(-3), c.low);
    }
}

// Moves on a slider from 0 to 10 at 5 units a second (0.1 a frame), by table: where it ends, after
// how many frames, and whether the end was reported.
TEST_F(JointItemsTest, MovesEndOnTheirTargetsWithinTheLimits) {
    struct Case {
        const char* what;
        float start, speed, target;
        bool immediately;
        int frames;
        float expected;
        int reports;
    } cases[] = {
        {"a target closer than a step is applied at once and reported", 5, 5, 5.05f, false, 0, 5.05f, 1},
        {"an immediate far target is applied without a report", 5, 5, 8, true, 0, 8, 0},
        // Ten steps of 0.1 land a hair short of the target in floats: the eleventh ends the move.
        {"a far target is reached at the speed", 5, 5, 6, false, 11, 6, 1},
        {"half-way it is still moving", 5, 5, 6, false, 5, 5.5f, 0},
        {"moving down ends on the target", 5, 5, 4, false, 11, 4, 1},
        {"a negative speed still heads for the target", 5, -5, 6, false, 11, 6, 1},
        {"a step past the target and the low limit ends on the target", 5, 1000, 2, false, 1, 2, 1},
        {"a target above the range stops at the limit", 9.5f, 5, 20, false, 50, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends.clear();
        MoveLocalItem* item = Slide(0, 10, c.speed, c.start, c.what);
        Frames(1);  // a frame time for the step size
        item->endActionCallBack = Record();
        // The step decides what happens here. At 0.1 a frame a target 0.05 away is applied inside
        // this call, which is why that case runs 0 frames. At speed 1000 a step is 20, so a move
        // from 5 to 2 would land on -15 without the stop at the target.
        item->SetTargetValue(c.target, c.immediately);
        Frames(c.frames);
        // The tolerance takes up the rounding of repeated 0.1 steps. The target of 20 is out of
        // reach: the item arrives at 10 after about 5 of its 50 frames and the rest show that
        // waiting at the limit brings no report.
        EXPECT_NEAR(item->GetCurrentValue(), c.expected, 1e-4f);
        EXPECT_NEAR(item->transform()->localPosition().y, c.expected, 1e-4f);
        EXPECT_EQ(static_cast<int>(ends.size()), c.reports);
        // Without this the item would keep running into the next cases. The half-way one, left at
        // 5.5 on its way to 6, would arrive during the following 11 frames and add a second report
        // to that case's count.
        engine::DestroyImmediate(item->gameObject());
    }
}

TEST_F(JointItemsTest, DirectionsStopAtTheEndsOfTheRange) {
    MoveLocalItem* item = Slide(0, 10, 5, 10);
    item->SetActionDirection(1, JointItem::kEndless);  // at 100 % upwards: refused
    EXPECT_EQ(item->actionDirection, 0);
    item->SetActionDirection(-1, -JointItem::kEndless);
    EXPECT_EQ(item->actionDirection, -1);
    // No frame has run since the order, so either answer is accepted: the item already counts as
    // moving, or it still stands at 100 percent.
    EXPECT_TRUE(item->InActionState() || item->GetPercentValue() == 100);
    // The way from 10 to 0 takes 2 s, or 100 frames; the other 50 press against the limit and must
    // not carry the value below it.
    Frames(150);  // 3 s at 5 a second: held at the low limit, never reported
    EXPECT_FLOAT_EQ(item->GetCurrentValue(), 0);
    EXPECT_FALSE(item->InActionState());
    item->actionSpeed = -5;  // a negative speed turns "down" into "up"
    // Cleared by hand so that the 0 checked below means the new order was refused. The value
    // stands at 0, and with the sign reversed the order would lead out of the range.
    item->actionDirection = 0;
    item->SetActionDirection(1, JointItem::kEndless);
    EXPECT_EQ(item->actionDirection, 0);
}

TEST_F(JointItemsTest, FullTurnsWrapAndTargetsDoNot) {
    struct Case {
        const char* what;
        float start;
        int direction;
        float seconds, expected;
    } cases[] = {
        {"driven up past 360 it goes on from 0", 355, 1, 0.5f, 5},
        {"driven down past 0 it wraps to the top (positive modulo)", 5, -1, 0.5f, 355},
        {"a full turn and a bit", 0, 1, 18.5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RotateLocalItem* item = Turn(0, 360, 20);
        item->SetCurrentValue(c.start);
        // The endless target carries the sign of the direction, so both arguments point the same
        // way.
        item->SetActionDirection(c.direction, c.direction * JointItem::kEndless);
        // A direction order on a full 0..360 range lifts the limits, which is what lets the angle
        // pass 360.
        EXPECT_TRUE(item->unlimit);
        tw.StepSeconds(c.seconds, kFrame);
        // A frame turns 20 * 0.02 = 0.4 degrees, so 0.5 allows for one frame more or less. For the
        // first case 355 + 20 * 0.5 = 365, which wraps to 5.
        EXPECT_NEAR(item->GetCurrentValue(), c.expected, 0.5f);
        EXPECT_NEAR(item->Wrap(c.expected + 360 * 3), c.expected, 0.01f);
    }
    RotateLocalItem* item = Turn(0, 360, 90);
    item->SetCurrentValue(300);
    item->endActionCallBack = Record();
    item->SetTargetValue(20, false);  // a target: no wrapping, it goes the long way within the limits
    EXPECT_FALSE(item->unlimit);
    // From 300 down to 20 is 280 degrees, about 3.1 s at 90 a second. The short way over 360 would
    // be only 80 degrees, but it leaves the limits.
    tw.StepSeconds(4, kFrame);
    EXPECT_NEAR(item->GetCurrentValue(), 20, 1e-3f);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_NEAR(item->transform()->localEulerAngles().y, 20, 0.01f);
}

TEST_F(JointItemsTest, SpeedFromTimeAndMovesThatTakeNoTime) {
    MoveLocalItem* item = Slide(0, 10, -3);
    // The speed is the whole range over the time, 10 / 4 = 2.5, and replaces the -3 set before.
    item->RecaculateActionSpeed(4);
    EXPECT_FLOAT_EQ(item->actionSpeed, 2.5f);  // the sign is dropped

    JointItems::JointItemTargetPercentControl* control =
        item->gameObject()->AddComponent<JointItems::JointItemTargetPercentControl>();
    control->GetJointItems();
    ASSERT_EQ(control->itemList.size(), 1u);
    size_t warnings = tw.log().Count(engine::LogLevel::Warning);
    // A time of 0 has no finite speed. It is logged once, and the move to 80 percent below is then
    // done within a single frame.
    control->SetSpeedByTime(0);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), warnings + 1);
    item->endActionCallBack = Record();
    control->targetPercentValue = 80;
    Frames(1);
    EXPECT_FLOAT_EQ(item->GetCurrentValue(), 8);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(std::isfinite(item->GetCurrentValue()));

    // An empty range ends its move at once, with a log line and no NaN.
    MoveLocalItem* empty = Slide(3, 3, 1, 3, "empty");
    empty->RecaculateActionSpeed(2);
    ends.clear();
    empty->BeginAction(50, Record());
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(empty->GetCurrentValue(), 3);
    EXPECT_FLOAT_EQ(empty->GetPercentValue(), 0);
    // Counted from the same base as above: one warning for the zero time and one for the empty
    // range.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), warnings + 2);
}

TEST_F(JointItemsTest, AnItemReportsWhenItAndItsSubMovesHaveEnded) {
    MoveLocalItem* arm = Slide(0, 10, 1, 0, "arm");
    MoveLocalItem* cord = Slide(0, 10, 1, 0, "cord");
    // The cord starts along with the arm and takes longer, so it decides when the arm may report.
    arm->subJointItem.push_back({cord, 100, 2});  // 10 units in 2 s
    Frames(1);
    JointItems::JointItemConfigure move{arm, 50, 0.5f};  // 10 units a second: 5 units take 0.5 s
    move.BeginAction(Record());
    // The arm itself is done after 0.5 s, while the cord is only about half-way at 1 s.
    tw.StepSeconds(1, kFrame);
    EXPECT_TRUE(ends.empty()) << "the cord is still running";
    tw.StepSeconds(1.2, kFrame);
    // One entry only: the report names the arm, and the cord's own end is not passed on to this
    // callback.
    EXPECT_EQ(ends, (std::vector<std::string>{"arm"}));
    EXPECT_FLOAT_EQ(arm->GetCurrentValue(), 5);
    EXPECT_FLOAT_EQ(cord->GetCurrentValue(), 10);
}

class Sequences : public JointItemsTest {
protected:
    JointItems::JointItemSequenceAction* Sequence(std::vector<JointItems::JointItemConfigure> steps) {
        auto* s = GameObject::Create("sequence")->AddComponent<JointItems::JointItemSequenceAction>();
        s->sequenceAction = std::move(steps);
        // The listeners write to the fixture's one list, so two sequences in a test mix their
        // events there.
        s->begineEvent.AddListener([this] { events.push_back("begin"); });
        s->finishEvent.AddListener([this] { events.push_back("finish"); });
        return s;
    }
    std::vector<std::string> events;
};

TEST_F(Sequences, StepsRunInOrderWithTheirParallelMoves) {
    MoveLocalItem* a = Slide(0, 10, 1, 0, "a");
    MoveLocalItem* b = Slide(0, 10, 1, 0, "b");
    MoveLocalItem* side = Slide(0, 10, 1, 0, "side");
    auto* s = Sequence({{a, 100, 1}, {b, 50, 1}});
    // Entries pair with steps by index. The first stays empty, so the side move belongs to the
    // second step.
    s->sequenceActionSynchronization.resize(2);
    s->sequenceActionSynchronization[1].parallelAction.push_back({side, 100, 0.5f});
    int done = 0;
    Frames(1);
    s->BeginSequenceAction([&] { ++done; });
    s->BeginSequenceAction([&] { done += 100; });  // running: ignored
    tw.StepSeconds(0.5, kFrame);
    EXPECT_GT(a->GetCurrentValue(), 0);
    EXPECT_EQ(b->GetCurrentValue(), 0);
    EXPECT_EQ(side->GetCurrentValue(), 0) << "the parallel move waits for its step";
    tw.StepSeconds(0.8, kFrame);
    EXPECT_GT(b->GetCurrentValue(), 0);
    EXPECT_GT(side->GetCurrentValue(), 0);
    tw.StepSeconds(1.5, kFrame);
    // Had the second call been taken or queued, its callback would have added 100.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "finish"}));
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 10);
    EXPECT_FLOAT_EQ(b->GetCurrentValue(), 5);
    EXPECT_FLOAT_EQ(side->GetCurrentValue(), 10);
    EXPECT_FALSE(s->inSequenceActionState);

    // Late reports: a's end arriving again (its callback stays set) after the sequence stopped,
    // or while another step runs, moves nothing on.
    a->EndAction();
    EXPECT_EQ(done, 1);
    // Both are rewound so that the steps have a way to go. An item already on its target would end
    // at once, and there would be no running step to test the late reports against.
    a->SetCurrentValue(0);
    b->SetCurrentValue(0);
    s->BeginSequenceAction([&] { ++done; });
    Frames(1);
    b->EndAction();  // not the running step (a is)
    // The list tells the steps apart here: it is empty while the first step runs and holds one
    // entry once the second has begun.
    EXPECT_TRUE(s->currentActionList.empty());
    a->EndAction();  // a is the running step: this counts
    EXPECT_EQ(s->currentActionList.size(), 1u);
    b->EndAction();  // and now b's report is the running step's
    EXPECT_EQ(done, 2);
}

TEST_F(Sequences, EmptySequencesAndStepsWithoutItemsFinishAtOnce) {
    auto* empty = Sequence({});
    int done = 0;
    empty->BeginSequenceAction([&] { ++done; });
    // Checked without stepping a frame: both events and the callback come from within the call
    // itself.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(empty->inSequenceActionState);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "finish"}));

    MoveLocalItem* a = Slide(0, 10, 1, 0, "a");
    auto* gap = Sequence({{nullptr, 1, 1}, {a, 100, 0.2f}});
    Frames(1);
    gap->BeginSequenceAction([&] { ++done; });
    // The step without an item takes no time, so 0.5 s is ample for the 0.2 s move behind it.
    tw.StepSeconds(0.5, kFrame);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 10);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 2u);
}

TEST_F(Sequences, ReversingKeepsEachParallelEntryWithItsStep) {
    MoveLocalItem* a = Slide(0, 10, 1, 0, "a");
    MoveLocalItem* b = Slide(0, 10, 1, 0, "b");
    MoveLocalItem* side = Slide(0, 10, 1, 0, "side");
    auto* s = Sequence({{a, 100, 1}, {b, 100, 1}});
    // Deliberately shorter than the two steps. Reversing has to fill the list up to the number of
    // steps first; a lone entry turned round by itself would stay at index 0 and go to the wrong
    // step.
    s->sequenceActionSynchronization.resize(1);
    s->sequenceActionSynchronization[0].parallelAction.push_back({side, 100, 1});
    s->ReverseSequence();
    ASSERT_EQ(s->sequenceActionSynchronization.size(), 2u);
    EXPECT_EQ(s->sequenceAction[0].item.get(), b);
    EXPECT_TRUE(s->sequenceActionSynchronization[0].empty());
    EXPECT_EQ(s->sequenceActionSynchronization[1].parallelAction[0].item.get(), side);
}

TEST_F(JointItemsTest, WatchersTelescopesAndStretchers) {
    // A watcher never moves its own value; it refreshes its connected items when a watched item
    // changed.
    MoveLocalItem* arm = Slide(0, 10, 5, 0, "arm");
    MoveLocalItem* watcher = Slide(0, 10, 5, 0, "watcher");
    auto* strutRoot = GameObject::Create("StrutRoot");
    auto* strutTarget = GameObject::Create("StrutTarget");
    strutTarget->transform()->SetParent(arm->transform(), false);
    strutTarget->transform()->SetLocalPosition({0, 0, 4});
    auto* strut = strutRoot->AddComponent<JointItems::TowardSupportItem>();
    strut->targetConnect = strutTarget->transform();
    watcher->checkFreshRelativeList.push_back(arm);
    watcher->connectedItems.push_back(strut);
    watcher->SetActionDirection(1, JointItem::kEndless);
    // An ordinary slider would have moved 5 * 0.1 = 0.5 by now.
    Frames(5);
    EXPECT_FLOAT_EQ(watcher->GetCurrentValue(), 0);
    arm->SetTargetValue(6, true);
    // The refresh comes with a frame, not with the arm's change. The target now sits at (0, 6, 4)
    // seen from the root, so a strut still facing along z would score only about 0.55 below.
    Frames(1);
    engine::Vector3 toTarget = (strutTarget->transform()->position() - strutRoot->transform()->position()).normalized();
    EXPECT_NEAR(engine::Vector3::Dot(strutRoot->transform()->forward(), toTarget), 1.0f, 1e-4f);

    // Telescope: three sections of 2 each on a base reach of 5, all at the whole's percentage.
    auto* line = GameObject::Create("line")->AddComponent<JointItems::LineItem>();
    line->xAxis = true;
    line->initLength = 5;
    std::vector<MoveLocalItem*> sections;
    for (int i = 0; i < 3; ++i) {
        sections.push_back(Slide(0, 2, 1, 0, "section"));
        line->connectedItems.push_back(sections.back());
    }
    // Init comes after the sections are connected because the limits are summed from them: 5 at
    // the low end and 5 + 3 * 2 = 11 at the high end.
    line->Init();
    EXPECT_FLOAT_EQ(line->actionLimit.x, 5);
    EXPECT_FLOAT_EQ(line->actionLimit.y, 11);
    // 8 lies half-way between 5 and 11, so each section goes to half of its 2.
    line->SetCurrentValue(8);
    for (auto* s : sections) EXPECT_FLOAT_EQ(s->GetCurrentValue(), 1);

    // A stretcher reaches its target; with a unit length of 0 it is logged and left alone.
    auto* piece = GameObject::Create("piece")->AddComponent<ScaleLocalItem>();
    piece->zAxis = true;
    piece->actionLimit = {0, 100};
    auto* end = GameObject::Create("end");
    end->transform()->SetPosition({0, 0, 6});
    piece->targetConnect = end->transform();
    piece->unitLength = 2;
    piece->Init();
    // The scale is the distance over the unit length: 6 / 2 = 3.
    piece->FreshItem();
    EXPECT_FLOAT_EQ(piece->transform()->localScale().z, 3);
    piece->unitLength = 0;
    size_t warnings = tw.log().Count(engine::LogLevel::Warning);
    piece->FreshItem();
    // The second call shows that the warning is not repeated on every refresh.
    piece->FreshItem();
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), warnings + 1);
    EXPECT_FLOAT_EQ(piece->transform()->localScale().z, 3);
}

}  // namespace
