/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them as a
 * unit. The fixture supplies a test world, two plain floats to animate and a list in which
 * callbacks record their order. The tests build a sequence, advance the world in frames of 0.25 s
 * and compare the floats with values worked out by hand, which the linear ease makes possible.
 * Nested tweens read their start value when the timeline reaches them, and several expectations
 * depend on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"

using namespace engine;
using namespace kits;

namespace {

constexpr double kDt = 0.25;

class SequenceTest : public ::testing::Test {
protected:
    // The getter and setter hold a reference to v, so v must outlive the tween; the fixture's own
    // floats do.
    Tween Of(float& v, float end, float duration) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    void Step(int frames = 1) { tw.Step(frames, kDt); }
    TestWorld tw;
    float a = 0.0f, b = 0.0f;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, TimelineWithAnInsertStartsEachTweenWhenReached) {
    Sequence s = Tweens::NewSequence();
    s.Append(Of(a, 1.0f, 1.0f))              // 0 .. 1
        .Insert(0.5f, Of(b, 10.0f, 1.0f))    // 0.5 .. 1.5
        .AppendInterval(0.5f)                // to 2.0
        .AppendCallback([this] { events.push_back("callback a=" + std::to_string(a)); });
    s.OnComplete([this] { events.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    Step();
    EXPECT_FLOAT_EQ(a, 0.25f);
    // b's tween begins at 0.5 and the clock then runs to 0.75, a quarter of its length: 5 + (10 -
    // 5) * 0.25 = 6.25. A start value read when the tween was added would have given 2.5.
    b = 5.0f;  // before b's tween is reached: it will start from here
    Step(2);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 6.25f);
    Step(3);  // 1.5
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_TRUE(events.empty());
    Step(2);  // 2.0: the callback at the end, then completion
    EXPECT_EQ(events, (std::vector<std::string>{"callback a=" + std::to_string(1.0f), "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinPrependAndInsertedCallbacks) {
    Sequence s = Tweens::NewSequence();
    // Join starts b together with the tween appended just before it, so both begin at 0 and the
    // longer one sets the length of 1 s.
    s.Append(Of(a, 1.0f, 1.0f)).Join(Of(b, 2.0f, 0.5f)).InsertCallback(0.5f, [this] {
        events.push_back("half b=" + std::to_string(b));
    });
    // Each prepend pushes the existing entries back, callbacks included: 0.5 + 0.25 + 1.0 = 1.75 s
    // in total, and the callback moves from 0.5 to 1.25.
    s.Prepend(Of(a, -1.0f, 0.5f)).PrependInterval(0.25f);  // everything else now starts at 0.75
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Step(3);  // 0.75: the prepended tween has finished
    EXPECT_FLOAT_EQ(a, -1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(2);  // 1.25: the joined tweens are halfway, the callback has fired
    EXPECT_FLOAT_EQ(a, 0.0f);  // from -1 (taken when reached) towards 1
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"half b=" + std::to_string(2.0f)}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBack) {
    Sequence restart = Tweens::NewSequence();
    restart.Append(Of(a, 4.0f, 0.5f)).AppendCallback([this] { events.push_back("end"); }).SetLoops(2);
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(Of(b, 4.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    std::vector<float> as, bs;
    for (int i = 0; i < 4; ++i) {
        Step();
        as.push_back(a);
        bs.push_back(b);
    }
    // Each run lasts two frames. Restart jumps back to 0 and climbs again, while Yoyo plays the
    // second run from 4 down to 0.
    EXPECT_EQ(as, (std::vector<float>{2, 4, 2, 4}));
    EXPECT_EQ(bs, (std::vector<float>{2, 4, 2, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"end", "end"}));
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsTweensAndCompleteRunsThemToTheEnd) {
    Sequence killed = Tweens::NewSequence();
    killed.Append(Of(a, 1.0f, 1.0f)).SetId("killed");
    Sequence completed = Tweens::NewSequence();
    completed.Append(Of(b, 3.0f, 1.0f)).AppendCallback([this] { events.push_back("cb"); });
    Step();
    EXPECT_EQ(Tweens::Kill("killed"), 1);
    // Complete fires the callbacks still ahead on the timeline. The four frames that follow must
    // not fire them a second time, hence the single "cb".
    completed.Complete();
    Step(4);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedTweenWithADeadTargetDropsOutTheRestGoesOn) {
    GameObject* g = GameObject::Create("g");
    Sequence s = Tweens::NewSequence();
    s.Append(TweenLocalMoveX(g->transform(), 5.0f, 1.0f)).Join(Of(a, 1.0f, 1.0f));
    Step();
    // The object dies a quarter of the way in. The joined tween on a must still use its full
    // second, and the sequence must still finish.
    DestroyImmediate(g);
    Step(3);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OnlyNewFreeTweensCanBeAdded) {
    Tween running = Of(a, 1.0f, 1.0f);
    Step();
    Sequence s = Tweens::NewSequence();
    s.Append(running);
    // Append reports its refusal under the name of Insert, and the rejected tween adds nothing to
    // the length.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Sequence Insert"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(a, 0.5f);  // still running on its own
}

}  // namespace
