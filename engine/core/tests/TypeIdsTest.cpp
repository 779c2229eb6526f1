/*
 * Checks that looking up components by C++ type gives the same answers as dynamic_cast, that world
 * systems are created on demand and found by type, and that the per-frame loop skips scripts
 * without an Update. The classes at the top differ in whether they are registered, which interface
 * they implement and which hooks they override, and the fixture registers just Part and Wheel so
 * that the tests can mix known and unknown types.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A plain interface, unrelated to Component and not registered. Finding it means casting sideways
// from a component to another base.
struct Clickable {
    virtual ~Clickable() = default;
    virtual int Clicks() const = 0;
};

class Part : public Script {
public:
    static void Describe(TypeBuilder<Part>& t) { t.Base<Script>(); }
};
// Registered, deriving from a registered class and from an interface that is not.
class Wheel : public Part, public Clickable {
public:
    // Read through a Clickable pointer in the test, which works only if the cast adjusted the
    // pointer to the second base.
    int clicks = 7;
    int Clicks() const override { return clicks; }
    static void Describe(TypeBuilder<Wheel>& t) { t.Base<Part>(); }
};
// Never registered: found through its registered base all the same.
class Spoke : public Part {};

class Ticker : public Script {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
// Overrides no hook, so it should cost nothing per frame.
class Idle : public Script {};
class LateOnly : public Script {
public:
    int lates = 0;
    void LateUpdate() override { ++lates; }
};

struct CounterSystem {
    // GetSystem builds a system from the world it belongs to, hence this constructor.
    explicit CounterSystem(World&) {}
    int value = 0;
};
struct OtherSystem {
    explicit OtherSystem(World&) {}
};

class TypeIdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Global().Register<Part>("TypeIdsTest.Part");
        TypeRegistry::Global().Register<Wheel>("TypeIdsTest.Wheel");
    }
    TestWorld tw;
};

TEST_F(TypeIdsTest, LookUpsByTypeMatchDynamicCastForBasesInterfacesAndUnregisteredClasses) {
    GameObject* g = GameObject::Create("car");
    // Added before the wheel on purpose: both are Parts, and GetComponent<Part> must return the
    // first one added.
    auto* spoke = g->AddComponent<Spoke>();
    auto* wheel = g->AddComponent<Wheel>();
    // Asked twice: the second answer comes from the remembered table.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(g->GetComponent<Wheel>(), wheel);
        EXPECT_EQ(g->GetComponent<Part>(), spoke);
        EXPECT_EQ(g->GetComponent<Spoke>(), spoke);
        EXPECT_EQ(g->GetComponents<Part>().size(), 2u);
        EXPECT_EQ(g->GetComponents<Script>().size(), 2u);
        Clickable* clickable = g->GetComponent<Clickable>();
        ASSERT_NE(clickable, nullptr);
        EXPECT_EQ(clickable, dynamic_cast<Clickable*>(wheel));
        EXPECT_EQ(clickable->Clicks(), 7);
        EXPECT_EQ(g->GetComponent<Ticker>(), nullptr);
        EXPECT_EQ(g->GetComponent<Transform>(), g->transform());
        EXPECT_EQ(ComponentCast<Clickable>(spoke), nullptr);
        EXPECT_EQ(ComponentCast<Behaviour>(static_cast<Component*>(wheel)), wheel);
    }
    EXPECT_EQ(wheel->GetTypeInfo(), TypeRegistry::Global().Find("TypeIdsTest.Wheel"));
    EXPECT_EQ(spoke->GetTypeInfo(), nullptr);
    // By name, only registered classes are known.
    EXPECT_EQ(g->GetComponent("TypeIdsTest.Part"), wheel);
}

TEST_F(TypeIdsTest, SystemsAreMadeOnceAndFoundByType) {
    // FindSystem does not create anything. GetSystem does, on first use, and then returns the same
    // instance, so the value 3 is still there.
    EXPECT_EQ(tw.world().FindSystem<CounterSystem>(), nullptr);
    tw.world().GetSystem<CounterSystem>().value = 3;
    EXPECT_EQ(tw.world().GetSystem<CounterSystem>().value, 3);
    EXPECT_EQ(tw.world().FindSystem<OtherSystem>(), nullptr);
    EXPECT_EQ(&tw.world().GetSystem<CounterSystem>(), tw.world().FindSystem<CounterSystem>());
}

TEST_F(TypeIdsTest, OnlyScriptsWithAPerFrameHookAreVisitedEachFrame) {
    GameObject* g = GameObject::Create("many");
    for (int i = 0; i < 100; ++i) g->AddComponent<Idle>();
    auto* ticker = g->AddComponent<Ticker>();
    auto* late = g->AddComponent<LateOnly>();
    tw.Step(3);
    // Only the ticker counts; the LateOnly script is not included although its LateUpdate does
    // run.
    EXPECT_EQ(tw.world().updatingScriptCount(), 1u);
    EXPECT_EQ(ticker->updates, 3);
    EXPECT_EQ(late->lates, 3);

    // Switched off and on again, and a new idle script of a class already seen idle.
    ticker->SetEnabled(false);
    // The ticker misses this frame and stays at 3 while late reaches 4. Two more frames give 5 and
    // 6.
    tw.Step();
    ticker->SetEnabled(true);
    g->AddComponent<Idle>();
    tw.Step(2);
    EXPECT_EQ(ticker->updates, 5);
    EXPECT_EQ(late->lates, 6);
    // Still 1, so enabling the ticker again did not enter it twice.
    EXPECT_EQ(tw.world().updatingScriptCount(), 1u);
}

}  // namespace
