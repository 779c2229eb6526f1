/*
 * Exercises the notification centre through listeners that write each call they get into a shared
 * log. The tests register listeners, post, and compare that log with the exact expected sequence,
 * so they check the order of calls as well as who was called. Warnings and errors are read from
 * the test world's log instead. Some tests change registrations from inside a handler, to pin down
 * what a running post does with them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/notify/NotificationCenter.h"

using namespace engine;
using kits::Notification;
using kits::NotificationCenter;

namespace {

// Global so that handlers of different listeners append to one sequence; it outlives a test, so
// SetUp empties it.
std::vector<std::string> calls;

class Listener : public Script {
public:
    // Runs after the call is logged, which lets a test add or remove observers in the middle of a
    // post.
    std::function<void(Listener&)> onPing;
    void Ping(const Notification& n) {
        calls.push_back(gameObject()->name + ".Ping from " + (n.sender ? n.sender->gameObject()->name : "nobody"));
        if (onPing) onPing(*this);
    }
    void Bare() { calls.push_back(gameObject()->name + ".Bare"); }
    // Throws before logging anything, so it leaves no entry in calls.
    void Throws() { throw std::runtime_error("listener broke"); }

    static void Describe(TypeBuilder<Listener>& t) {
        t.Base<Script>();
        t.Method("Ping", &Listener::Ping);
        t.Method("Bare", &Listener::Bare);
        t.Method("Throws", &Listener::Throws);
    }
};

// Reads the posted value back as an int; any other type would make the cast throw, which Deliver
// logs, and seen would keep its old value.
struct Catcher : Script {
    int seen = 0;
    void Got(const Notification& n) { seen = std::any_cast<int>(n.data); }
    static void Describe(TypeBuilder<Catcher>& t) {
        t.Base<Script>();
        t.Method("Got", &Catcher::Got);
    }
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        // Deliver finds methods through the type info, so the listener type is registered before
        // any test posts.
        TypeRegistry::Global().Register<Listener>("Listener");
        calls.clear();
    }
    Listener* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Listener>(); }
    NotificationCenter& center() { return NotificationCenter::DefaultCenter(); }
    TestWorld tw;
};

using Calls = std::vector<std::string>;

TEST_F(NotificationCenterTest, PostCallsTheMethodOfThatNameWithTheNotification) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    center().AddObserver(a, "Ping");
    center().AddObserver(a, "Ping");  // once is enough
    center().AddObserver(b, "Ping");
    center().AddObserver(b, "Bare");
    int received = 0;
    a->onPing = [&](Listener&) { ++received; };
    center().PostNotification(b, "Ping", 7);
    // A post may have no sender; Bare takes no argument, so this also covers the call without a
    // notification.
    center().PostNotification(nullptr, "Bare");
    EXPECT_EQ(calls, (Calls{"a.Ping from b", "b.Ping from b", "b.Bare"}));
    // Listener a was added twice for Ping, yet one post reaches it once.
    EXPECT_EQ(received, 1);
    EXPECT_EQ(center().ObserverCount("Ping"), 2u);
}

TEST_F(NotificationCenterTest, ValueTravelsWithTheNotification) {
    TypeRegistry::Global().Register<Catcher>("NotifyCatcher");
    auto* c = GameObject::Create("c")->AddComponent<Catcher>();
    center().AddObserver(c, "Got");
    center().PostNotification(c, "Got", 42);
    EXPECT_EQ(c->seen, 42);
}

TEST_F(NotificationCenterTest, MissingMethodsAndThrowingObserversAreLoggedAndTheRestStillRun) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    center().AddObserver(a, "NoSuchMethod");
    center().PostNotification(a, "NoSuchMethod");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Listener observes \"NoSuchMethod\" but has no method"));
    center().AddObserver(a, "Throws");
    center().AddObserver(b, "Throws");
    center().AddObserver(b, "Bare");
    center().PostNotification(a, "Throws");
    // One error from a and one from b: the first exception did not keep the second observer from
    // being called. The missing method gave a warning, so it is not counted here.
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 2u);
    // Listener a is only the sender here; b alone observes Bare, and it still works after having
    // thrown.
    center().PostNotification(a, "Bare");
    EXPECT_EQ(calls, (Calls{"b.Bare"}));
}

TEST_F(NotificationCenterTest, DeadObserversAreSkippedAndDroppedInactiveOnesWait) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    for (Listener* l : {a, b, c}) center().AddObserver(l, "Bare");
    Destroy(a->gameObject());
    c->gameObject()->SetActive(false);
    tw.Step();
    center().PostNotification(b, "Bare");
    EXPECT_EQ(calls, (Calls{"b.Bare"}));
    // The two are b and the inactive c; the destroyed a no longer counts.
    EXPECT_EQ(center().ObserverCount("Bare"), 2u);
    c->gameObject()->SetActive(true);
    center().PostNotification(b, "Bare");
    // The first entry is from the earlier post; c follows b because being inactive did not cost it
    // its place.
    EXPECT_EQ(calls, (Calls{"b.Bare", "b.Bare", "c.Bare"}));
}

TEST_F(NotificationCenterTest, ObserversAddedDuringAPostWaitForTheNextOne) {
    Listener* a = Make("a");
    Listener* late = Make("late");
    center().AddObserver(a, "Ping");
    // The new registration goes into the stored list, while the running post walks its own copy.
    a->onPing = [&](Listener&) { center().AddObserver(late, "Ping"); };
    center().PostNotification(a, "Ping");
    EXPECT_EQ(calls, (Calls{"a.Ping from a"}));
    calls.clear();
    a->onPing = nullptr;
    center().PostNotification(a, "Ping");
    EXPECT_EQ(calls, (Calls{"a.Ping from a", "late.Ping from a"}));
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalled) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    for (Listener* l : {a, b, c}) center().AddObserver(l, "Ping");
    // a removes itself and c; b was registered between them and still hears this post.
    a->onPing = [&](Listener& self) {
        // Both overloads are used on purpose-built cases: a leaves this one name, c leaves every
        // name. Erasing a moves b forward in the stored list, but the post's copy keeps its order,
        // so b is not skipped.
        center().RemoveObserver(&self, "Ping");
        center().RemoveObserver(c);
    };
    center().PostNotification(a, "Ping");
    EXPECT_EQ(calls, (Calls{"a.Ping from a", "b.Ping from a"}));
    // Only b is left.
    EXPECT_EQ(center().ObserverCount("Ping"), 1u);
}

}  // namespace
