/*
 * Checks the order in which the engine runs script hooks, and how activation, destruction, delayed
 * calls, messages and object lookups behave around them. Recorder appends the hooks and messages
 * it receives to the shared events list; a test acts on objects, advances the world with Step,
 * then calls Take to compare and empty that list. Because Take consumes what it returns, a bare
 * Take() ahead of the act under test drops the events of the setup, and removing one would make
 * the expected lists wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Shared by all recorders so that calls on different objects keep their relative order. It
// outlives a single test, which is why SetUp clears it.
std::vector<std::string> events;

// Records every lifecycle call as "<object>.<Hook>".
class Recorder : public Script {
public:
    std::function<void(Recorder&)> onStart;
    // Runs only if set before Awake does. On an active object AddComponent calls Awake before it
    // returns, so a test that needs this hook adds the recorder to an inactive object, sets the
    // hook and then activates the object.
    std::function<void(Recorder&)> onAwake;
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        // Noted before the callback, so whatever the callback records comes after "Start" in the
        // list.
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Count(int n) { Note("Count" + std::to_string(n)); }
    void Note(const std::string& what) { events.push_back(gameObject()->name + "." + what); }

    // Gives the registry the names that Invoke, SendMessage and lookups by type name work with.
    // Naming the base is what lets GetComponent("Script") find a Recorder.
    static void Describe(TypeBuilder<Recorder>& t) {
        t.Base<Script>();
        t.Method("Ping", &Recorder::Ping);
        t.Method("Count", &Recorder::Count);
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Global().Register<Recorder>("Recorder");
        events.clear();
    }
    // Parents the object before adding the recorder, so Awake and OnEnable already run at the
    // final place in the hierarchy. Passing false keeps the local pose rather than the world pose.
    Recorder* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        return g->AddComponent<Recorder>();
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    TestWorld tw;
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    Make("a");
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
    tw.Step();
    EXPECT_EQ(Take(), (Events{"a.Start", "a.Update", "a.LateUpdate"}));
    // A second frame shows that Start is not repeated.
    tw.Step();
    EXPECT_EQ(Take(), (Events{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsMadeInsideStartStartInTheSamePassAfterIt) {
    Recorder* a = Make("a");
    a->onStart = [this](Recorder& r) {
        r.Note("making b");
        // Awake and OnEnable of b run inside this call, while a is still in Start. Start of b
        // follows in the same pass, so b also takes part in this frame's Update.
        Make("b");
    };
    Take();
    tw.Step();
    EXPECT_EQ(Take(), (Events{"a.Start", "a.making b", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
                              "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, SetActiveRunsEnableAndDisableOnTheWholeSubtree) {
    Recorder* root = Make("root");
    Make("child", root->gameObject());
    // Gets Start out of the way, so the lists below hold nothing but the effects of SetActive.
    tw.Step();
    Take();
    root->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Events{"root.OnDisable", "child.OnDisable"}));
    tw.Step();
    EXPECT_TRUE(Take().empty());
    // Coming back runs OnEnable alone: Awake and Start are not repeated, and the parent goes
    // before the child.
    root->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Events{"root.OnEnable", "child.OnEnable"}));
}

TEST_F(Lifecycle, ComponentsOnAnInactiveObjectAwakeAtFirstActivation) {
    GameObject* g = GameObject::Create("late");
    g->SetActive(false);
    g->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    // A frame spent inactive must record nothing. There is no Take() here, so a stray hook would
    // show up in the list compared after activation.
    tw.Step();
    g->SetActive(true);
    EXPECT_EQ(Take(), (Events{"late.Awake", "late.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Recorder* root = Make("root");
    Make("child", root->gameObject());
    tw.Step();
    Take();
    // The Ref turns false once its object is destroyed, which tells "marked for destruction" apart
    // from "gone" without touching a dead pointer.
    Ref<GameObject> handle(root->gameObject());
    Destroy(root->gameObject());
    EXPECT_TRUE(handle);
    EXPECT_TRUE(Take().empty());
    tw.Step();
    Events e = Take();
    // Still updated in the frame of the call, then disabled, then destroyed children first.
    EXPECT_EQ(e, (Events{"root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate", "root.OnDisable",
                         "child.OnDisable", "child.OnDestroy", "root.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(tw.world().objectCount(), 0u);
}

TEST_F(Lifecycle, DuplicateThatDestroysItselfInAwakeNeverStarts) {
    static Ref<Recorder> instance;
    // A static local outlives the test body, so a repeated run in the same process would otherwise
    // begin with the old value. Being static also lets the lambda use it without a capture.
    instance.reset();
    auto singleton = [](Recorder& r) {
        if (instance && instance.get() != &r) {
            Destroy(r.gameObject());
            return;
        }
        instance = &r;
    };
    Recorder* first = Make("first");
    first->onAwake = singleton;  // set after Awake ran: register by hand
    instance = first;
    GameObject* g = GameObject::Create("second");
    // Keeps Awake from running inside AddComponent, leaving time to install onAwake.
    // SetActive(true) then runs Awake, which finds instance set to first and destroys second.
    g->SetActive(false);
    auto* second = g->AddComponent<Recorder>();
    second->onAwake = singleton;
    g->SetActive(true);
    Take();
    // The destruction asked for in Awake is carried out in this frame. Start would have been due
    // in the same frame, so its absence shows that the pending destruction suppresses it.
    tw.Step();
    Events e = Take();
    EXPECT_EQ(std::count(e.begin(), e.end(), "second.Start"), 0);
    EXPECT_EQ(std::count(e.begin(), e.end(), "second.OnDestroy"), 1);
    EXPECT_EQ(instance.get(), first);
}

// Delayed calls: each case arranges its calls on a fresh recorder, then runs phases of game time
// and counts the pings each phase delivered.
constexpr double kOneFrame = -1;  // a phase of exactly one frame

// One stretch of game time and what must hold after it. The checks come first and then runs last,
// so a cancellation made there affects the next phase only.
struct InvokePhase {
    double seconds;  // or kOneFrame
    float timeScale;
    long pings;                      // delivered during this phase
    std::optional<bool> invoking{};  // IsInvoking("Ping") after it, when checked
    std::function<void(Recorder&)> then{};
};
// One row of the table. The events for firstPhaseEvents include those raised by arrange itself,
// because nothing calls Take between arranging and the end of the first phase.
struct InvokeCase {
    const char* name;
    bool startFirst;  // run one frame (Start) before arranging
    std::function<void(Recorder&)> arrange;
    std::optional<bool> invokingAtOnce;  // IsInvoking("Ping") right after arranging
    std::vector<InvokePhase> phases;
    std::optional<Events> firstPhaseEvents{};  // every event from the arranging to the first phase's end
};

// Runs each row on its own recorder named "r". In the game time row, two seconds at timeScale 0
// deliver nothing, and the following 0.6 s at scale 1 pass the 0.5 s delay and deliver one ping.
TEST_F(Lifecycle, DelayedCalls) {
    const std::vector<InvokeCase> cases = {
        {"a disabled component skips updates but keeps its delayed calls", true,
         [](Recorder& r) {
             r.Invoke("Ping", 0.1f);
             // Disabling stops Update and LateUpdate but not the pending call, so the 0.2 s phase
             // holds just OnDisable and the ping due at 0.1 s.
             r.SetEnabled(false);
         },
         std::nullopt, {{0.2, 1, 1}}, Events{"r.OnDisable", "r.Ping"}},
        {"runs on game time", true, [](Recorder& r) { r.Invoke("Ping", 0.5f); }, std::nullopt,
         {{2.0, 0, 0}, {0.6, 1, 1}}},
        {"a zero delay fires on the next pass, never inline", true, [](Recorder& r) { r.Invoke("Ping", 0); }, true,
         {{kOneFrame, 1, 1, false}}},
        {"repeating, cancelled by name", true, [](Recorder& r) { r.InvokeRepeating("Ping", 0.1f, 0.25f); },
         std::nullopt,
         {{1.0, 1, 4, std::nullopt, [](Recorder& r) {  // at 0.1, 0.35, 0.6, 0.85
               // Left running, the call would fire four more times in the next second, at 1.1,
               // 1.35, 1.6 and 1.85. The last phase expects none.
               r.CancelInvoke("Ping");
               EXPECT_FALSE(r.IsInvoking("Ping"));
           }},
          {1.0, 1, 0}}},
        {"dies with its component", false,
         [](Recorder& r) {
             r.Invoke("Ping", 0.1f);
             // Destroys the component alone, not its object. The component is gone at the end of
             // the first frame, before the 0.1 s delay has passed.
             Destroy(&r);
         },
         std::nullopt, {{0.5, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder* r = Make("r");
        // A case may destroy its recorder, so code after the phases have run asks this Ref instead
        // of using the raw pointer.
        Ref<Recorder> alive(r);
        if (c.startFirst) tw.Step();
        Take();
        c.arrange(*r);
        // Checked before any frame runs. For the zero delay a true answer here means the call is
        // queued and has not run inline.
        if (c.invokingAtOnce) {
            EXPECT_EQ(r->IsInvoking("Ping"), *c.invokingAtOnce);
        }
        for (size_t i = 0; i < c.phases.size(); ++i) {
            const InvokePhase& phase = c.phases[i];
            Time::timeScale = phase.timeScale;
            if (phase.seconds == kOneFrame) {
                tw.Step();
            } else {
                tw.StepSeconds(phase.seconds);
            }
            // timeScale is global, so it goes back to 1 before a later phase, case or test can
            // inherit a stopped clock.
            Time::timeScale = 1;
            Events seen = Take();
            EXPECT_EQ(std::count(seen.begin(), seen.end(), "r.Ping"), phase.pings) << "phase " << i;
            if (i == 0 && c.firstPhaseEvents) {
                EXPECT_EQ(seen, *c.firstPhaseEvents);
            }
            if (phase.invoking && alive) {
                EXPECT_EQ(alive->IsInvoking(), *phase.invoking) << "phase " << i;
            }
            if (phase.then && alive) phase.then(*alive);
        }
        // Every case names its object "r", so a survivor's pings would be counted for the next
        // case. The Take() below drops the events of this teardown.
        if (alive) DestroyImmediate(alive->gameObject());
        Take();
    }
}

TEST_F(Lifecycle, InvokeOfAnUnknownMethodLogs) {
    Recorder* r = Make("r");
    r->Invoke("Nope", 0);
    // Invoke only queues the name. The frames let the call come due, and the failed lookup is then
    // reported.
    tw.Step(2);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Trying to Invoke method: Recorder.Nope couldn't be called."));
}

TEST_F(Lifecycle, SendMessageReachesEveryReceiverAndReportsMisses) {
    Recorder* r = Make("r");
    // A second receiver on the same object. Both note the same text, so two equal entries prove
    // that delivery does not stop at the first one.
    r->gameObject()->AddComponent<Recorder>();
    Take();
    EXPECT_TRUE(r->gameObject()->SendMessage("Count", 3));
    EXPECT_EQ(Take(), (Events{"r.Count3", "r.Count3"}));
    EXPECT_TRUE(r->gameObject()->SendMessage("Count", 2.0f));  // numbers convert
    Take();

    // Has to come before the plain call below: the log keeps its messages, so the check that
    // nothing was logged would fail after it. The option silences the error, but the result is
    // false either way.
    EXPECT_FALSE(r->gameObject()->SendMessage("Missing", {}, SendMessageOptions::DontRequireReceiver));
    EXPECT_FALSE(tw.log().Contains("has no receiver"));
    EXPECT_FALSE(r->gameObject()->SendMessage("Missing"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "SendMessage Missing has no receiver!"));
}

TEST_F(Lifecycle, MessagesUpwardsAndBroadcast) {
    Recorder* root = Make("root");
    Recorder* mid = Make("mid", root->gameObject());
    Make("leaf", mid->gameObject());
    Take();
    // Starts at the object itself and climbs. The leaf below mid is not reached.
    mid->gameObject()->SendMessageUpwards("Ping");
    EXPECT_EQ(Take(), (Events{"mid.Ping", "root.Ping"}));
    root->gameObject()->BroadcastMessage("Ping");
    EXPECT_EQ(Take(), (Events{"root.Ping", "mid.Ping", "leaf.Ping"}));
}

TEST_F(Lifecycle, FindersSeeOnlyActiveObjectsUnlessAsked) {
    Recorder* a = Make("a");
    a->gameObject()->tag = "Player";
    Recorder* b = Make("b");
    b->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("a"), a->gameObject());
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a->gameObject());
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(tw.world().FindObjectsOfType("Recorder", true).size(), 2u);
    EXPECT_EQ(a->gameObject()->GetComponent("Script"), a);  // by type name, bases included
    Make("c", a->gameObject());
    EXPECT_NE(GameObject::Find("a/c"), nullptr);
    // An object named "c" does exist, under a. A lookup that matched only the last part of the
    // path would wrongly find it.
    EXPECT_EQ(GameObject::Find("b/c"), nullptr);
}

TEST_F(Lifecycle, DontDestroyOnLoadSurvivesSceneUnload) {
    Recorder* kept = Make("kept");
    Make("gone");
    DontDestroyOnLoad(kept->gameObject());
    // Taken before the switch, since activeScene() would name the new scene afterwards. The new
    // scene is made active first so that the world still has an active scene when the old one is
    // unloaded.
    Scene& old = tw.world().activeScene();
    tw.world().SetActiveScene(tw.world().CreateScene("next"));
    tw.world().UnloadScene(old);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    Recorder* parent = Make("parent");
    parent->gameObject()->SetActive(false);
    Recorder* child = Make("child");
    Take();
    // The child was active under no parent; moving it below an inactive one disables it at once,
    // without waiting for a frame.
    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(Take(), (Events{"child.OnDisable"}));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
}

}  // namespace
