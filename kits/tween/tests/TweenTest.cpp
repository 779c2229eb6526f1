/*
 * Checks single tweens: start values, delays, loops, clocks, callbacks, killing, lifetime and
 * easing. The fixture animates one float through a getter and a setter, and callbacks write to a
 * list so that their order can be compared. The tests advance a test world frame by frame, and
 * expected numbers follow from the elapsed share of the duration. Handles, ids, targets and owners
 * are used in turn to reach a tween after it was made.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"

using namespace engine;
using namespace kits;

namespace {

constexpr double kDt = 0.25;  // exact in binary, below the longest allowed frame

class TweenTest : public ::testing::Test {
protected:
    // Linear ease replaces the default, so a value is simply start + (end - start) * elapsed /
    // duration.
    Tween Value(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    void Step(int frames = 1) { tw.Step(frames, kDt); }

    TestWorld tw;
    float value = 0.0f;
    std::vector<std::string> events;
};

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    // With the delay the tween ends at 1.5 s, six frames in all. The first frame after the delay
    // gives 4 + (10 - 4) * 0.25 = 5.5.
    Value(10.0f, 1.0f).SetDelay(0.5f).OnStart([this] { events.push_back("start@" + std::to_string(value)); });
    Step();
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // changed while the tween waits
    Step();         // the delay ends: starts from 4
    EXPECT_EQ(events, (std::vector<std::string>{"start@" + std::to_string(4.0f)}));
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step();
    EXPECT_FLOAT_EQ(value, 5.5f);
    Step(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3.0f;
    // The start is 3 and the end is an offset, so the tween stops at 3 + 2 = 5 and not at 2.
    Value(2.0f, 0.5f).SetRelative();
    Step(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // every 0.25 s over three runs of 1 s from 0 to 8
    };
    // Incremental begins each run where the last one ended, so three runs of 8 reach 24. Yoyo with
    // an odd number of runs ends at the far value, 8.
    const std::vector<Case> cases = {
        {LoopType::Restart, {2, 4, 6, 8, 2, 4, 6, 8, 2, 4, 6, 8}},
        {LoopType::Yoyo, {2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8}},
        {LoopType::Incremental, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        int runs = 0;
        Value(8.0f, 1.0f).SetLoops(3, c.type).OnStepComplete([&] { ++runs; });
        std::vector<float> seen;
        for (int i = 0; i < 12; ++i) {
            Step();
            seen.push_back(value);
        }
        // Exact comparison works here because each value is 8 times a multiple of 0.25, which a
        // float holds without rounding.
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(runs, 3);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween t = Value(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Forty frames are 10 s, or twenty runs of 0.5 s, and the tween must still be playing.
    Step(40);
    t.Complete();  // an endless tween has no end to jump to
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, RealTimeRunsWhilePausedGameTimeWaits) {
    float game = 0.0f, real = 0.0f;
    bool realCall = false, gameCall = false;
    Tweens::Float(0, 1, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on real time. DelayedCall is on real time unless its last
    // argument is false, as the next two calls show.
    Tweens::Float(0, 1, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { realCall = true; });
    Tweens::DelayedCall(0.5f, [&] { gameCall = true; }, false);
    // A scale of 0 stops game time, while the frames of the test world still carry 0.25 s of real
    // time each.
    Time::timeScale = 0.0f;
    Step(2);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_TRUE(realCall);
    EXPECT_EQ(game, 0.0f);
    EXPECT_FALSE(gameCall);
    Time::timeScale = 1.0f;
    // Game time has moved for only these two frames, so the game tween is at 0.5 although one
    // second has passed in total.
    Step(2);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, PhysicsStepTweensMoveOncePerFixedStep) {
    Value(1.0f, 0.1f).SetUpdate(TweenUpdate::PhysicsStep);
    tw.Step(3, 0.02);  // one fixed step of 0.02 s per frame
    // Three steps of 0.02 s out of 0.1 s make 0.6. The tolerance is needed because 0.02 has no
    // exact binary form.
    EXPECT_NEAR(value, 0.6f, 1e-5f);
}

TEST_F(TweenTest, CallbacksInOrder) {
    // Returns a callback that holds its own copy of the pointer to the text; the string literals
    // passed in live as long as the program.
    auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
    struct Case {
        const char* how;
        std::vector<std::string> expected;
    };
    // A completing kill must give the same list as running out, including one last update. A plain
    // kill skips step and complete but still reports kill.
    const std::vector<Case> cases = {
        {"run out", {"start", "update", "update", "step", "complete", "kill"}},
        {"kill completing", {"start", "update", "update", "step", "complete", "kill"}},
        {"kill", {"start", "update", "kill"}},
    };
    for (const auto& c : cases) {
        events.clear();
        Value(1.0f, 0.5f)
            .SetId("t")
            .OnStart(note("start"))
            .OnUpdate(note("update"))
            .OnStepComplete(note("step"))
            .OnComplete(note("complete"))
            .OnKill(note("kill"));
        Step();
        // The tween ends in the first of these two frames. The second one shows that nothing is
        // called after kill.
        if (std::string(c.how) == "run out") Step(2);
        else EXPECT_EQ(Tweens::Kill("t", std::string(c.how) == "kill completing"), 1);
        EXPECT_EQ(events, c.expected) << c.how;
    }
}

TEST_F(TweenTest, TweensOnOnePropertyApplyInCreationOrder) {
    Tweens::To<float>([this] { return value; }, [this](float v) { events.push_back("a"); value = v; }, 1.0f, 1.0f);
    Tweens::To<float>([this] { return value; }, [this](float v) { events.push_back("b"); value = v; }, 5.0f, 1.0f);
    Step(2);
    // The setter runs once per tween and frame, and the tween made later writes last, so its value
    // is the one that stays.
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(TweenTest, TweenMadeInACallbackFirstMovesNextFrame) {
    float second = -1.0f;
    Value(1.0f, 0.25f).OnComplete([&] {
        Tweens::Float(0, 1, 1.0f, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    Step();
    // Still the initial -1, so the new tween's setter has not run at all in the frame that created
    // it.
    EXPECT_EQ(second, -1.0f);
    Step();
    EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, KillCompleteAndKillAllByTargetAndId) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    TweenLocalMoveX(a->transform(), 10.0f, 1.0f);
    // The id is an extra key: this tween can be found by the number 7 and, as the last check of
    // this block shows, by its transform.
    TweenLocalMoveX(b->transform(), 10.0f, 1.0f).SetId(7);
    Step();

    EXPECT_EQ(Tweens::Kill(a->transform(), true), 1);  // jumps to the end first
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 10.0f);
    // The completing kill has already removed the tween, so a second kill finds none and returns
    // 0.
    EXPECT_EQ(Tweens::Kill(a->transform()), 0);
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_EQ(Tweens::Complete(7), 1);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 10.0f);
    EXPECT_FALSE(Tweens::IsTweening(b->transform()));

    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; });
    Value(1.0f, 1.0f);
    // Counts the delayed call as well as the value tween. Neither has seen a frame yet, so value
    // must still be 0 afterwards.
    EXPECT_EQ(Tweens::KillAll(), 2);
    Step(4);
    EXPECT_FALSE(called);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, DestroyedTargetOrOwnerEndsTheTweenWithoutCallbacks) {
    GameObject* target = GameObject::Create("target");
    GameObject* owner = GameObject::Create("owner");
    int calls = 0;
    auto count = [&] { ++calls; };
    TweenLocalMoveY(target->transform(), 5.0f, 1.0f).OnUpdate(count).OnComplete(count).OnKill(count);
    Tweens::DelayedCall(0.5f, count).SetOwner(owner->transform()).OnKill(count);
    Tweens::Float(0, 1, 1.0f, [&](float) { ++calls; }).SetOwner(owner);
    Step();
    // Clears what the first frame counted. The counter is cleared again after the frame of the
    // destruction, so that only later calls are seen.
    calls = 0;
    Destroy(target);
    Destroy(owner);
    Step();  // destroyed at the end of this frame; the tweens still ran in it
    calls = 0;
    // Eight frames are 2 s, longer than any of the durations above, so a tween that had survived
    // would have shown itself by an update or its completion.
    Step(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::Kill(target), 0);
}

TEST_F(TweenTest, KeepsRunningOnAnInactiveObject) {
    GameObject* g = GameObject::Create("hidden");
    // Updates must not depend on the object being active: half of 0.5 s still brings x to 2.
    g->SetActive(false);
    TweenLocalMoveX(g->transform(), 4.0f, 0.5f).SetEase(Ease::Linear);
    Step();
    EXPECT_FLOAT_EQ(g->transform()->localPosition().x, 2.0f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersRun) {
    bool otherDone = false;
    // Created before the other tween, so its exception comes first and must not keep the later one
    // from completing. The end value is written before the callback throws.
    Value(1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::Float(0, 1, 0.25f, [](float) {}).OnComplete([&] { otherDone = true; });
    Step();
    EXPECT_TRUE(otherDone);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "boom"));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, CustomCurvesReplaceTheEase) {
    struct Steps {  // anything with Evaluate, as an animation curve
        float Evaluate(float t) const { return t < 0.5f ? 0.0f : 1.0f; }
    };
    float stepped = -1.0f;
    // The curve receives the elapsed share of the duration: 0.25 * 0.25 * 10 = 0.625 after one
    // frame.
    Value(10.0f, 1.0f).SetEase([](float t) { return t * t; });
    Tweens::Float(0, 1, 1.0f, [&](float v) { stepped = v; }).SetEase(Steps{});
    Step();
    EXPECT_FLOAT_EQ(value, 0.625f);
    EXPECT_EQ(stepped, 0.0f);
    Step();
    EXPECT_EQ(stepped, 1.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndAHandleOutlivesItsTween) {
    // The helper forces a linear ease, so the default is set back by name here. The second tween
    // sets no ease and must behave alike.
    Tween t = Value(1.0f, 0.5f).SetEase(TweenDefaults::ease);
    Tweens::Float(0, 1, 0.5f, [&](float v) { events.push_back(std::to_string(v)); });
    Step();
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_EQ(events.front(), std::to_string(0.75f));
    Step();
    EXPECT_FALSE(t.IsActive());
    // Calls on a handle whose tween has ended are ignored and still return a handle to chain on.
    // The tween keeps counting as complete.
    t.SetDelay(3).OnComplete([] {}).Kill(true);  // harmless
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, RestartReplaysFromTheCapturedStart) {
    value = 2.0f;
    // Without this the finished tween would be removed, and the handle would have nothing to
    // restart.
    Tween t = Value(6.0f, 0.5f).SetAutoKill(false);
    Step(2);
    EXPECT_FLOAT_EQ(value, 6.0f);
    t.Restart();
    // Restart writes the start value at once, before the next frame. That start is the 2 read in
    // the first run, not the 6 that value holds now.
    EXPECT_FLOAT_EQ(value, 2.0f);
    Step();
    EXPECT_FLOAT_EQ(value, 4.0f);
}

}  // namespace
