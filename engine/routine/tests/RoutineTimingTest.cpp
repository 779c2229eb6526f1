/*
 * Checks at which point of a frame a suspended routine goes on, for each kind of wait. The small
 * coroutines between the tests take one or more waits and then add a note or set a flag. A test
 * starts them on a host, steps frames, and compares what Take() returns with the expected order of
 * notes, in which the host's own FixedUpdate, Update and LateUpdate notes mark the phases. Each
 * Take() starts a new list, so a Take() whose result is ignored clears the notes of the setup.
 * Where the order does not matter, counters show how often a routine resumed and how many routine
 * frames still exist.
 */
#include <limits>
#include <memory>

#include "engine/routine/tests/RoutineFixture.h"

using namespace engine;
using namespace routine_test;

namespace {

Routine WalkThePhases(Host& host) {
    host.Note("routine starts");
    co_await NextFrame{};
    host.Note("after NextFrame");
    co_await WaitForEndOfFrame{};
    host.Note("after EndOfFrame");
    co_await WaitForFixedUpdate{};
    host.Note("after FixedUpdate");
}

TEST_F(RoutineTest, EachWaitResumesInItsPlaceInTheFrame) {
    Host* host = MakeHost();
    host->noteFixedUpdates = true;
    FixedFrame();
    // Drops the notes of the warm-up frame, so the next comparison sees only what StartCoroutine
    // causes.
    Take();
    RoutineHandle h = host->StartCoroutine(WalkThePhases(*host));
    EXPECT_EQ(Take(), (Events{"routine starts"}));  // inline, before StartCoroutine returns
    FixedFrame();
    // Two waits end in this one frame: NextFrame after Update, then WaitForEndOfFrame after
    // LateUpdate. The WaitForFixedUpdate taken there has missed this frame's FixedUpdate and ends
    // in the next frame's.
    EXPECT_EQ(Take(), (Events{"FixedUpdate", "Update", "after NextFrame", "LateUpdate", "after EndOfFrame"}));
    FixedFrame();
    EXPECT_EQ(Take(), (Events{"FixedUpdate", "after FixedUpdate", "Update", "LateUpdate"}));
    EXPECT_FALSE(h.IsRunning());
}

// The label is taken by value because the coroutine frame outlives the caller's expression; a
// reference to the temporary string would dangle at the first resume.
Routine NoteAfter(Host& host, std::string label, bool endOfFrame) {
    if (endOfFrame)
        co_await WaitForEndOfFrame{};
    else
        co_await NextFrame{};
    host.Note(label);
}

// Both routines start inside Update, before that frame's pass for NextFrame. That pass must leave
// the new wait alone, while the end of the same frame is still ahead and does count.
TEST_F(RoutineTest, StartedFromUpdateNextFrameWaitsAFrameEndOfFrameDoesNot) {
    Host* host = MakeHost();
    tw.Step();
    host->onUpdate = [](Host& h) {
        h.StartCoroutine(NoteAfter(h, "next frame", false));
        h.StartCoroutine(NoteAfter(h, "end of frame", true));
        // Clears the callback so that the second step does not start another pair of routines.
        h.onUpdate = nullptr;
    };
    Take();
    tw.Step();
    EXPECT_EQ(Take(), (Events{"Update", "LateUpdate", "end of frame"}));
    tw.Step();
    EXPECT_EQ(Take(), (Events{"Update", "next frame", "LateUpdate"}));
}

TEST_F(RoutineTest, AWaitTakenDuringAPassWaitsForTheNextPass) {
    struct Case {
        const char* wait;
        Routine (*make)(int&, int&);
    };
    const std::vector<Case> cases = {
        {"NextFrame", &CountForever<NextFrame>},
        {"WaitForEndOfFrame", &CountForever<WaitForEndOfFrame>},
        {"WaitForFixedUpdate", &CountForever<WaitForFixedUpdate>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        Host* host = MakeHost();
        int resumes = 0;
        host->StartCoroutine(c.make(resumes, alive));
        FixedFrame(5);
        // One count when the routine starts and one for each of the five frames. A wait served
        // again by the pass that had just resumed it would give more.
        EXPECT_EQ(resumes, 1 + 5);
        host->StopAllCoroutines();
        EXPECT_EQ(alive, 0);
    }
}

Routine SpawnNextFrame(Host& host, int& spawnedResumes, int& alive) {
    co_await NextFrame{};
    host.StartCoroutine(CountForever<NextFrame>(spawnedResumes, alive));
}

// The first step resumes the spawner, whose StartCoroutine runs the new routine up to its first
// wait: count 1. That wait was taken during the pass, so only the second step brings the count to
// 2.
TEST_F(RoutineTest, RoutineStartedDuringAPassRunsInlineThenWaitsForTheNextFrame) {
    Host* host = MakeHost();
    int spawnedResumes = 0;
    host->StartCoroutine(SpawnNextFrame(*host, spawnedResumes, alive));
    tw.Step();
    EXPECT_EQ(spawnedResumes, 1);
    tw.Step();
    EXPECT_EQ(spawnedResumes, 2);
    host->StopAllCoroutines();
}

// Sets `done` once the wait is over.
template <class Wait>
Routine FlagAfter(float seconds, bool& done) {
    // The coroutine frame holds a reference to `done`, so the flag has to outlive the wait.
    co_await Wait(seconds);
    done = true;
}

// The frame counts follow from 0.5 s divided by what one frame adds to the clock. At half speed a
// frame adds 1/120 s of game time, so 60 are needed; at double speed it adds 1/30 s, so 15. Real
// time ignores the scale and needs 30 even when paused.
TEST_F(RoutineTest, TimedWaitsCountTheirOwnClock) {
    struct Case {
        const char* name;
        bool realtime;
        float timeScale;
        int framesNeeded;  // of 1/60 s, for a wait of 0.5 s
    };
    const std::vector<Case> cases = {
        {"game time", false, 1.0f, 30},
        {"game time, half speed", false, 0.5f, 60},
        {"game time, double speed", false, 2.0f, 15},
        {"real time, paused", true, 0.0f, 30},
        {"real time, double speed", true, 2.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host* host = MakeHost();
        Time::timeScale = c.timeScale;
        bool done = false;
        host->StartCoroutine(c.realtime ? FlagAfter<WaitForSecondsRealtime>(0.5f, done)
                                        : FlagAfter<WaitForSeconds>(0.5f, done));
        // Stops one frame short, so the two checks pin the end of the wait to a single frame.
        tw.Step(c.framesNeeded - 1);
        EXPECT_FALSE(done);
        tw.Step();
        EXPECT_TRUE(done);
        // The scale is static and would carry over into later tests. A failed EXPECT does not
        // leave the function, so this line is still reached.
        Time::timeScale = 1.0f;
    }
}

// Game time runs 0.5 s, then stands still for ten paused seconds, then reaches 0.95 s, which is
// short of 1 s, and at last 1.05 s. The margins keep rounding of the frame times from deciding the
// result.
TEST_F(RoutineTest, GameTimeWaitStallsWhilePausedAndGoesOnAfter) {
    Host* host = MakeHost();
    bool done = false;
    host->StartCoroutine(FlagAfter<WaitForSeconds>(1.0f, done));
    tw.StepSeconds(0.5);
    Time::timeScale = 0.0f;
    tw.StepSeconds(10);
    EXPECT_FALSE(done);
    Time::timeScale = 1.0f;
    tw.StepSeconds(0.45);
    EXPECT_FALSE(done);
    tw.StepSeconds(0.1);
    EXPECT_TRUE(done);
}

// NaN compares false with every number, so a plain check of elapsed time against it would never
// end the wait. All three values must still suspend once, which the check before the step shows.
TEST_F(RoutineTest, ZeroNegativeAndNaNSecondsWaitOneFrame) {
    for (float seconds : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(seconds);
        Host* host = MakeHost();
        bool done = false;
        host->StartCoroutine(FlagAfter<WaitForSeconds>(seconds, done));
        EXPECT_FALSE(done);
        tw.Step();
        EXPECT_TRUE(done);
    }
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "NaN"));
}

// The condition is moved into the wait. With WaitWhile the note comes when the condition turns
// false, in spite of the name.
template <class Wait>
Routine NoteWhenTrue(Host& host, std::function<bool()> condition) {
    co_await Wait(std::move(condition));
    host.Note("condition met");
}

TEST_F(RoutineTest, WaitUntilAndWaitWhile) {
    // Both wait for `ready`: one until it is true, the other while it is false.
    struct Case {
        const char* name;
        Routine (*make)(Host&, std::shared_ptr<bool>);
    };
    const std::vector<Case> cases = {
        {"WaitUntil", [](Host& h, std::shared_ptr<bool> ready) { return NoteWhenTrue<WaitUntil>(h, [ready] { return *ready; }); }},
        {"WaitWhile", [](Host& h, std::shared_ptr<bool> ready) { return NoteWhenTrue<WaitWhile>(h, [ready] { return !*ready; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared, because the flag is held by the test, by the condition inside the waiting
        // routine and by the Update callback.
        auto ready = std::make_shared<bool>(true);
        Host* host = MakeHost();
        tw.Step();
        Take();

        // Already met: straight on, no suspension.
        host->StartCoroutine(c.make(*host, ready));
        EXPECT_EQ(Take(), (Events{"condition met"}));

        // Not met: asked once a frame after Update, so a change made in Update counts that frame.
        *ready = false;
        host->StartCoroutine(c.make(*host, ready));
        tw.Step(3);
        host->onUpdate = [ready](Host& h) {
            *ready = true;
            h.onUpdate = nullptr;
        };
        Take();
        tw.Step();
        EXPECT_EQ(Take(), (Events{"Update", "condition met", "LateUpdate"}));
        // Silences this host, whose Update and LateUpdate notes would otherwise mix with those of
        // the next case.
        host->gameObject()->SetActive(false);
    }
}

// The nullptr becomes an empty std::function, and calling one throws. The note appears without a
// step, so the wait must notice this and not suspend.
TEST_F(RoutineTest, AWaitWithoutAConditionLogsAndGoesOn) {
    Host* host = MakeHost();
    host->StartCoroutine(NoteWhenTrue<WaitUntil>(*host, nullptr));
    EXPECT_EQ(Take(), (Events{"condition met"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "WaitUntil was given no condition"));
}

// With 0 frames the note is made inline; with 3 it comes in the third frame after the start.
Routine WaitFrames(Host& host, int frames, std::string label) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    host.Note(label);
}

Routine AwaitHandle(Host& host, RoutineHandle other) {
    co_await other;
    host.Note("waiter goes on");
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutineToEnd) {
    Host* host = MakeHost();
    RoutineHandle worker = host->StartCoroutine(WaitFrames(*host, 3, "worker done"));
    RoutineHandle waiter = host->StartCoroutine(AwaitHandle(*host, worker));
    tw.Step(2);
    EXPECT_TRUE(waiter.IsRunning());
    Take();
    tw.Step();
    // The waiter goes on in the same pass that ends the worker, not a frame later.
    EXPECT_EQ(Take(), (Events{"Update", "worker done", "waiter goes on", "LateUpdate"}));

    // An ended or empty handle is no wait at all.
    host->StartCoroutine(AwaitHandle(*host, worker));
    host->StartCoroutine(AwaitHandle(*host, RoutineHandle{}));
    EXPECT_EQ(Take(), (Events{"waiter goes on", "waiter goes on"}));
}

TEST_F(RoutineTest, AwaitingAHandleEndsWhenThatRoutineIsStopped) {
    Host* host = MakeHost();
    RoutineHandle worker = host->StartCoroutine(WaitFrames(*host, 100, "worker done"));
    host->StartCoroutine(AwaitHandle(*host, worker));
    tw.Step();
    worker.Stop();
    // Clears the list after Stop(), so a waiter that went on inside Stop() instead of in the next
    // frame would fail the comparison.
    Take();
    tw.Step();
    EXPECT_EQ(Take(), (Events{"Update", "waiter goes on", "LateUpdate"}));
}

Routine Inner(Host& host, int& alive) {
    Alive guard(alive);
    host.Note("inner starts");
    co_await NextFrame{};
    host.Note("inner ends");
}

Routine Outer(Host& host, int& alive) {
    Alive guard(alive);
    host.Note("outer starts");
    co_await Inner(host, alive);
    host.Note("outer goes on");
    co_await NextFrame{};
    host.Note("outer ends");
}

// The guards count living coroutine frames: two while the inner routine is suspended, one after it
// ends. The outer routine then takes its own NextFrame within the same pass, so its last note
// needs a second step.
TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndThenTheOuterGoesOnAtOnce) {
    Host* host = MakeHost();
    RoutineHandle h = host->StartCoroutine(Outer(*host, alive));
    EXPECT_EQ(Take(), (Events{"outer starts", "inner starts"}));
    EXPECT_EQ(alive, 2);
    tw.Step();
    EXPECT_EQ(Take(), (Events{"Update", "inner ends", "outer goes on", "LateUpdate"}));
    EXPECT_EQ(alive, 1);  // the inner frame went with its expression
    tw.Step();
    EXPECT_EQ(Take(), (Events{"Update", "outer ends", "LateUpdate"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(alive, 0);
}

// The co_return is what makes this a coroutine, though it never suspends.
Routine Nothing() { co_return; }

TEST_F(RoutineTest, RoutineThatFinishesInlineGivesAHandleThatIsNotRunning) {
    Host* host = MakeHost();
    EXPECT_FALSE(host->StartCoroutine(Nothing()).IsRunning());
    EXPECT_FALSE(RoutineHandle{}.IsRunning());
    RoutineHandle{}.Stop();  // harmless
}

}  // namespace
