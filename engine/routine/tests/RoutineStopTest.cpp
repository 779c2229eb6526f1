/*
 * Checks when step routines end: with their owner, on request, after an exception and with the
 * world. Alive guards inside the routines count live frames, so a count of 0 shows that a frame
 * was destroyed and not merely left unresumed. Resume counts include the inline run inside
 * StartCoroutine, so a NextFrame counter reads 1 before the first step and gains one per stepped
 * frame. Frames hold references to test locals, so a routine still running has to be stopped
 * before those locals go.
 */
#include <memory>
#include <stdexcept>

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/tests/RoutineFixture.h"

using namespace engine;
using namespace routine_test;

namespace {

TEST_F(RoutineTest, LeavingTheHierarchyStopsRoutinesButDisablingDoesNot) {
    struct Case {
        const char* name;
        void (*act)(Host& host, GameObject& parent);
        bool stops;
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](Host& h, GameObject&) { h.gameObject()->SetActive(false); }, true},
        {"parent deactivated", [](Host&, GameObject& p) { p.SetActive(false); }, true},
        {"component disabled", [](Host& h, GameObject&) { h.SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        Host* host = MakeHost("host", parent);
        int resumes = 0;
        RoutineHandle h = host->StartCoroutine(CountForever<NextFrame>(resumes, alive));
        tw.Step(2);
        c.act(*host, *parent);
        EXPECT_EQ(h.IsRunning(), !c.stops);
        EXPECT_EQ(alive, c.stops ? 0 : 1);  // the frame is freed at once, not left behind
        tw.Step(3);
        // One inline run plus two steps give 3; the disabled component's routine gains three more
        // for 6, and the single step below makes it 7.
        EXPECT_EQ(resumes, c.stops ? 3 : 6);

        // Coming back does not bring a stopped routine back.
        host->SetEnabled(true);
        host->gameObject()->SetActive(true);
        parent->SetActive(true);
        tw.Step();
        EXPECT_EQ(resumes, c.stops ? 3 : 7);
        Destroy(parent);
        // Ends the routine of the disabled case too, before resumes goes out of scope.
        tw.Step();
        EXPECT_EQ(alive, 0);
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsOnlyItsRoutines) {
    struct Case {
        const char* name;
        void (*destroy)(Host& host);
        int resumesInTheFrameOfTheCall;  // a deferred destroy lets that frame's pass run
    };
    const std::vector<Case> cases = {
        {"component", [](Host& h) { Destroy(&h); }, 1},
        {"game object", [](Host& h) { Destroy(h.gameObject()); }, 1},
        {"component, immediately", [](Host& h) { DestroyImmediate(&h); }, 0},
    };
    Host* bystander = MakeHost("bystander");
    int bystanderResumes = 0;
    int bystanderAlive = 0;
    RoutineHandle kept = bystander->StartCoroutine(CountForever<NextFrame>(bystanderResumes, bystanderAlive));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host* host = MakeHost();
        int resumes = 0;
        RoutineHandle h = host->StartCoroutine(CountForever<NextFrame>(resumes, alive));
        c.destroy(*host);
        tw.Step(3);
        // The 1 is the inline run. After a deferred Destroy the pass of the first step still
        // resumes the routine once; after DestroyImmediate it is already gone.
        EXPECT_EQ(resumes, 1 + c.resumesInTheFrameOfTheCall);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(alive, 0);
    }
    // Three cases of three steps each, after the inline run.
    EXPECT_EQ(bystanderResumes, 1 + 9);
    // The frame refers to the two counters above, so it must go before they do.
    kept.Stop();
}

TEST_F(RoutineTest, StopCoroutineAndStopAllCoroutines) {
    Host* host = MakeHost();
    Host* other = MakeHost("other");
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host->StartCoroutine(CountForever<NextFrame>(a, alive));
    RoutineHandle hb = host->StartCoroutine(CountForever<NextFrame>(b, alive));
    RoutineHandle hc = host->StartCoroutine(CountForever<NextFrame>(c, alive));

    other->StopCoroutine(ha);  // not its routine
    EXPECT_TRUE(ha.IsRunning());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "started by another component"));

    host->StopCoroutine(ha);
    tw.Step();
    EXPECT_FALSE(ha.IsRunning());
    // Stopped before the first pass, a keeps only its inline run, while b gets one resume more.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    host->StopAllCoroutines();
    tw.Step();
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_FALSE(hc.IsRunning());
    EXPECT_EQ(b + c, 4);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(tw.world().GetSystem<RoutineScheduler>().RunningCount(), 0u);
}

Routine ActThenGoOn(Events& events, std::function<void()> act, int& alive) {
    Alive guard(alive);
    co_await NextFrame{};
    act();  // stops this routine; its code still runs to the next suspension
    events.push_back("went on to its next wait");
    co_await NextFrame{};
    events.push_back("resumed after being stopped");
}

TEST_F(RoutineTest, StoppingItselfDuringThePassIsSafe) {
    struct Case {
        const char* name;
        void (*act)(RoutineHandle& self, Host& host);
        bool siblingStops;  // a routine of the same owner that comes later in the pass
    };
    const std::vector<Case> cases = {
        {"its own handle", [](RoutineHandle& self, Host&) { self.Stop(); }, false},
        {"StopCoroutine", [](RoutineHandle& self, Host& h) { h.StopCoroutine(self); }, false},
        {"StopAllCoroutines", [](RoutineHandle&, Host& h) { h.StopAllCoroutines(); }, true},
        {"object deactivated", [](RoutineHandle&, Host& h) { h.gameObject()->SetActive(false); }, true},
        {"owner destroyed at once", [](RoutineHandle&, Host& h) { DestroyImmediate(h.gameObject()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host* host = MakeHost();
        host->events = nullptr;
        Events trail;
        RoutineHandle self;
        // self is captured by reference and assigned only when StartCoroutine returns; act runs
        // after the first NextFrame, so it sees the assigned handle.
        self = host->StartCoroutine(ActThenGoOn(
            trail,
            [&self, host, act = c.act] {
                act(self, *host);
                EXPECT_FALSE(self.IsRunning());
            },
            alive));
        int siblingResumes = 0;
        int siblingAlive = 0;
        RoutineHandle sibling = host->StartCoroutine(CountForever<NextFrame>(siblingResumes, siblingAlive));
        tw.Step();
        // The routine is running when stopped, so Stop only marks it; its next wait is not queued,
        // and the frame is destroyed when control returns to the scheduler.
        EXPECT_EQ(trail, (Events{"went on to its next wait"}));
        EXPECT_EQ(alive, 0);
        // The sibling sits later in the same batch: if stopped, it is skipped and keeps its inline
        // 1; otherwise this pass makes it 2.
        EXPECT_EQ(siblingResumes, c.siblingStops ? 1 : 2);
        tw.Step(2);
        EXPECT_EQ(trail.size(), 1u);
        EXPECT_EQ(sibling.IsRunning(), !c.siblingStops);
        sibling.Stop();
        EXPECT_EQ(siblingAlive, 0);
    }
}

// Takes the handle by reference, since the victim is started and assigned only after this routine
// has begun.
Routine StopOther(RoutineHandle& other) {
    co_await NextFrame{};
    other.Stop();
}

TEST_F(RoutineTest, RoutineStoppedByAnEarlierOneIsNotResumedInThatPass) {
    Host* host = MakeHost();
    RoutineHandle victim;
    host->StartCoroutine(StopOther(victim));
    int resumes = 0;
    victim = host->StartCoroutine(CountForever<NextFrame>(resumes, alive));
    tw.Step(3);
    // Only the inline run counts: the victim was queued behind StopOther and was already stopped
    // when its turn came.
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(alive, 0);
}

Routine Inner(Events& events, int& alive) {
    Alive guard(alive);
    co_await NextFrame{};
    co_await NextFrame{};
    events.push_back("inner ends");
}

Routine Outer(Events& events, int& alive) {
    Alive guard(alive);
    // The child Routine is a temporary in this frame while awaited, so destroying this frame
    // destroys the child's too.
    co_await Inner(events, alive);
    events.push_back("outer goes on");
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheAwaitedOne) {
    Host* host = MakeHost();
    host->events = nullptr;
    Events trail;
    RoutineHandle outer = host->StartCoroutine(Outer(trail, alive));
    tw.Step();
    // One guard in each of the two frames; Inner is at its second wait, so neither routine has
    // recorded anything.
    EXPECT_EQ(alive, 2);
    outer.Stop();
    EXPECT_EQ(alive, 0);
    tw.Step(3);
    EXPECT_TRUE(trail.empty());
}

Routine Throws(int framesFirst) {
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine ThrowsInACondition(int& alive) {
    Alive guard(alive);
    int asked = 0;
    // Asked first by await_ready during the inline run, which gets false; the second call comes
    // from the scheduler's pass and throws there.
    co_await WaitUntil([&asked]() -> bool {
        if (++asked > 1) throw std::runtime_error("boom");
        return false;
    });
}

Routine AwaitsAThrower(int& alive) {
    Alive guard(alive);
    // The child's exception is rethrown here, leaves this routine uncaught as well and ends up in
    // the root's promise.
    co_await Throws(1);
}

Routine CatchesAThrower(Events& events) {
    try {
        co_await Throws(1);
    } catch (const std::runtime_error& e) {
        events.push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame{};
    events.push_back("went on");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    struct Case {
        const char* name;
        Routine (*make)(int& alive);
    };
    const std::vector<Case> cases = {
        {"before its first wait", [](int&) { return Throws(0); }},
        {"after a wait", [](int&) { return Throws(2); }},
        {"in a wait condition", [](int& a) { return ThrowsInACondition(a); }},
        {"in an awaited routine", [](int& a) { return AwaitsAThrower(a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tw.log().Clear();
        Host* host = MakeHost("thrower");
        int siblingResumes = 0;
        int siblingAlive = 0;
        host->StartCoroutine(CountForever<NextFrame>(siblingResumes, siblingAlive));
        RoutineHandle h = host->StartCoroutine(c.make(alive));
        tw.Step(4);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(alive, 0);
        // Inline run plus four steps: the failure of the other routine does not cost the sibling a
        // resume.
        EXPECT_EQ(siblingResumes, 5);
        // The awaited case gives one error too, as the exception moves from child to parent and
        // only the root's is logged.
        ASSERT_EQ(tw.log().Count(LogLevel::Error), 1u);
        const LogEntry& entry = tw.log().Entries().back();
        EXPECT_NE(entry.message.find("boom"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.context, "thrower");
        // Stops the sibling, whose frame refers to this iteration's counters.
        host->gameObject()->SetActive(false);
    }
}

TEST_F(RoutineTest, AnExceptionCaughtByTheOuterRoutineIsItsBusiness) {
    Host* host = MakeHost();
    host->events = nullptr;
    Events trail;
    host->StartCoroutine(CatchesAThrower(trail));
    // The first step throws and catches, the second gets past the NextFrame after the catch.
    tw.Step(3);
    EXPECT_EQ(trail, (Events{"caught boom", "went on"}));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

// The token is held in the frame, so its use count tells whether the frame still exists; the event
// shows whether the body ran.
Routine Holds([[maybe_unused]] std::shared_ptr<int> token, Events& events) {
    events.push_back("ran");
    co_await NextFrame{};
}

TEST_F(RoutineTest, StartOnAnInactiveObjectLogsAndGivesAnEmptyHandle) {
    struct Case {
        const char* name;
        bool parentInactive;
    };
    for (const Case& c : {Case{"inactive object", false}, Case{"inactive parent", true}}) {
        SCOPED_TRACE(c.name);
        tw.log().Clear();
        GameObject* parent = GameObject::Create("parent");
        Host* host = MakeHost("sleeper", parent);
        (c.parentInactive ? parent : host->gameObject())->SetActive(false);
        auto token = std::make_shared<int>(0);
        RoutineHandle h = host->StartCoroutine(Holds(token, events));
        EXPECT_FALSE(h.IsRunning());
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(token.use_count(), 1);  // the refused frame is freed
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error,
                                      "Coroutine couldn't be started because the game object 'sleeper' is inactive!"));
    }
}

TEST_F(RoutineTest, ARoutineCanBeStartedOnlyOnce) {
    Host* host = MakeHost();
    host->events = nullptr;
    Routine r = Holds(std::make_shared<int>(0), events);
    // The move takes the frame, leaving r empty and refused, while taken holds it unstarted.
    Routine taken = std::move(r);
    EXPECT_FALSE(host->StartCoroutine(std::move(r)).IsRunning());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Coroutine couldn't be started"));
    EXPECT_TRUE(host->StartCoroutine(std::move(taken)).IsRunning());
}

// Does without the fixture, so the world can end inside the test while the counters and the handle
// live on.
TEST(RoutineTeardown, TheWorldGoingFreesEveryFrameAndHandlesGoQuiet) {
    int alive = 0;
    int resumes = 0;
    Events events;
    RoutineHandle handle;
    {
        TestWorld tw;
        Host* host = GameObject::Create("host")->AddComponent<Host>();
        handle = host->StartCoroutine(Outer(events, alive));
        host->StartCoroutine(CountForever<WaitForEndOfFrame>(resumes, alive));
        tw.Step();
        // Outer, the Inner it awaits and the end-of-frame counter.
        EXPECT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(handle.IsRunning());
    // The task is gone, so the weak pointer gives null and this does nothing.
    handle.Stop();
}

}  // namespace
