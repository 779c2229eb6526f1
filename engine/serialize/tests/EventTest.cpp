/*
 * Exercises Event and EventOf: the order of calls, failures along the way, changes to the listener
 * list during Invoke, argument passing, and reading and writing as JSON. Wired calls find their
 * method by component and method name on a target object, while listeners are plain functions
 * added in code. TmplTrigger on the fixture's target records what reached it, and the TestWorld
 * log shows the calls that failed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/serialize/tests/TestComponents.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using namespace engine::testing;

namespace {

class Events : public ::testing::Test {
protected:
    Events() {
        RegisterTemplateTestTypes();
        target = GameObject::Create("target");
        trigger = target->AddComponent<TmplTrigger>();
    }
    // A call wired to the fixture's trigger. A null arg means the call has no argument of its own,
    // so a value event passes its value instead.
    PersistentCall Call(std::string method, Json arg = nullptr) {
        return PersistentCall{target, "TmplTrigger", std::move(method), std::move(arg), nullptr};
    }
    TestWorld tw;
    GameObject* target;
    TmplTrigger* trigger;
};

TEST_F(Events, WiredCallsRunBeforeListenersAndFailuresDoNotStopTheRest) {
    Event e;
    std::vector<std::string> order;
    e.calls = {Call("Ping"), Call("Fail"), Call("Missing"), Call("Add", 2)};
    e.AddListener([&] { order.push_back("first"); });
    e.AddListener([] { throw std::runtime_error("boom"); });
    e.AddListener([&] { order.push_back("last"); });
    e.Invoke();
    // Fail throws before recording anything and Missing is never found, yet Add still runs after
    // both: total is 0 + 2.
    EXPECT_EQ(trigger->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_EQ(trigger->total, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "flat tyre"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "has no method Missing"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "boom"));
}

TEST_F(Events, ListenersMayAddAndRemoveListenersWhileCalled) {
    Event e;
    std::vector<std::string> order;
    int second = 0;
    // Captures second by reference: its id is assigned only after this listener has been added,
    // and is read when Invoke runs.
    e.AddListener([&] {
        order.push_back("a");
        e.RemoveListener(second);                            // not yet run: skipped this time
        e.AddListener([&] { order.push_back("added"); });  // waits for the next Invoke
    });
    second = e.AddListener([&] { order.push_back("b"); });
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    order.clear();
    e.RemoveAllListeners();
    e.calls = {Call("Ping")};
    e.Invoke();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(trigger->calls.size(), 1u);  // wired calls survive RemoveAllListeners
}

TEST_F(Events, ValueEventsPassTheirValueUnlessTheCallHasItsOwn) {
    EventOf<float> changed;
    float heard = 0;
    // The first call takes the event's 0.3 and records 0.3 * 10 as 3; the second has its own 0.5
    // and records 5.
    changed.calls = {Call("Scale"), Call("Scale", 0.5)};
    changed.AddListener([&](float v) { heard = v; });
    changed.Invoke(0.3f);
    EXPECT_EQ(trigger->calls, (std::vector<std::string>{"Scale3", "Scale5"}));
    EXPECT_FLOAT_EQ(heard, 0.3f);
}

TEST_F(Events, ReadFromJsonWithEveryKindOfArgument) {
    GameObject* other = GameObject::Create("other");
    ReadContext ctx;
    ctx.path = "test: onClick";
    ctx.resolve = [&](std::string_view ref, ResolvedRef& out) {
        // An unknown reference leaves out.object null and returns false, which makes the reader
        // log entry 4 and leave it out.
        out.object = ref == "@" ? target : ref == "@other" ? other : nullptr;
        return out.object != nullptr;
    };
    Json j = Json::parse(R"([
      { "target": "@", "component": "TmplTrigger", "method": "Add", "arg": 4 },
      { "target": "@", "component": "TmplTrigger", "method": "Name", "arg": "garage" },
      { "target": "@", "component": "TmplTrigger", "method": "Grab", "arg": "@other" },
      { "target": "@", "component": "TmplTrigger", "method": "Ping", "arg": null },
      { "target": "@missing", "component": "TmplTrigger", "method": "Ping" },
      { "target": "@", "method": "Ping" },
      { "target": "@other", "component": "GameObject", "method": "SetActive", "arg": false }
    ])");
    Event e;
    ASSERT_TRUE(Codec<Event>::Read(e, j, ctx));
    // Seven entries less two refused: [4] has an unknown target, [5] names no component. The null
    // arg in [3] is accepted.
    EXPECT_EQ(e.calls.size(), 5u);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "test: onClick[4]: nothing at reference"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "test: onClick[5]: a call needs a component"));
    e.Invoke();
    EXPECT_EQ(trigger->total, 4);
    EXPECT_EQ(trigger->calls, (std::vector<std::string>{"Name:garage", "Grab:other", "Ping"}));
    EXPECT_FALSE(other->activeSelf());

    WriteContext w;
    w.describe = [&](const Object* o) { return o == target ? std::string("@") : std::string("@other"); };
    // The first four calls kept their positions when [4] and [5] were dropped, so written[2] is
    // Grab and written[3] is Ping, whose null arg is not written at all.
    Json written = Codec<Event>::Write(e, w);
    EXPECT_EQ(written[2]["arg"], "@other");
    EXPECT_EQ(written[0]["arg"], 4);
    EXPECT_FALSE(written[3].contains("arg"));
}

TEST_F(Events, CallOnADestroyedTargetIsSkippedWithAWarning) {
    Event e;
    e.calls = {Call("Ping")};
    // The event still holds the call, so Invoke has to notice that the target is gone. The trigger
    // went with it, which leaves only the log to check.
    DestroyImmediate(target);
    e.Invoke();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "is gone"));
}

}  // namespace
