/*
 * Tests the touch kit in small worlds with scripted input: which axis wins a name, how presses
 * reach D-pad buttons, and how a drag becomes axis values. The registry tests set VirtualAxis
 * values directly and read them back through TouchInput. The D-pad tests hang buttons under one
 * pad and send pointers to Dpad by hand or through a TouchDispatcher. Scripted input needs a
 * tw.Step before its effect is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/touch/Dpad.h"
#include "kits/touch/RegisterTouchTypes.h"
#include "kits/touch/TouchDispatcher.h"
#include "kits/touch/TouchInput.h"
#include "kits/touch/TouchPad.h"

using namespace engine;
using namespace kits;

namespace {

// One row of the priority table. Without a device value nothing is scripted for the device, and an
// empty virtualValues registers no axis at all.
struct PriorityCase {
    const char* what;
    const char* axis;                   // "Vertical" is a device axis, "Pedal" is not
    std::optional<float> device;        // scripted device value
    std::vector<float> virtualValues;   // registered in this order
    float expected;
};

TEST(TouchAxisPriority, DeviceFirstThenFirstNonZeroVirtualAxis) {
    const std::vector<PriorityCase> cases = {
        {"device only", "Vertical", 0.5f, {}, 0.5f},
        {"nothing at all", "Vertical", std::nullopt, {}, 0.0f},
        {"tiny device value counts as zero", "Vertical", 1e-9f, {0.7f}, 0.7f},
        {"device overrides a pressed pedal", "Vertical", -0.5f, {1.0f}, -0.5f},
        {"first non-zero virtual axis wins", "Vertical", std::nullopt, {0.0f, 0.3f, 0.9f}, 0.3f},
        {"registration order decides", "Vertical", std::nullopt, {0.2f, 0.3f}, 0.2f},
        {"a virtual value at the threshold is zero", "Vertical", std::nullopt, {1e-8f, -0.4f}, -0.4f},
        {"no device axis of that name", "Pedal", std::nullopt, {0.0f, 0.4f}, 0.4f},
    };
    // World, input and axes are made anew for each row, so no axis or pressed count carries over
    // to the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld tw;
        auto& script = ScriptedInput::Install(tw.world());
        if (c.device) script.SetAxis(c.axis, *c.device);
        // The registry holds axes weakly, so this vector has to keep them alive until GetAxis has
        // run.
        std::vector<std::shared_ptr<VirtualAxis>> axes;
        for (float v : c.virtualValues) {
            axes.push_back(std::make_shared<VirtualAxis>(c.axis));
            // Set before registering, so these rows cover axes that are already pressed when they
            // join their name.
            axes.back()->value = v;
            TouchInput::RegisterVirtualAxis(axes.back());
        }
        tw.Step();
        EXPECT_FLOAT_EQ(TouchInput::GetAxis(c.axis), c.expected);
        // Reading "Pedal", which the device does not have, must stay quiet; the registry asks
        // HasAxis first for this reason.
        EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
    }
}

// Two axes share one name, at 1 and 0.5. The first is read until it is unregistered, then the
// second until its only owner drops it.
TEST(TouchAxisPriority, UnregisteredAndDeadAxesAreNotRead) {
    TestWorld tw;
    auto gone = std::make_shared<VirtualAxis>("Jump");
    gone->value = 1.0f;
    TouchInput::RegisterVirtualAxis(gone);
    auto left = std::make_shared<VirtualAxis>("Jump");
    left->value = 0.5f;
    TouchInput::RegisterVirtualAxis(left);
    TouchInput::RegisterVirtualAxis(gone);  // twice keeps the first place
    // Had the repeated registration moved gone behind left, this would read 0.5.
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Jump"), 1.0f);
    TouchInput::UnregisterVirtualAxis(gone);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Jump"), 0.5f);
    left.reset();
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Jump"), 0.0f);
}

// Changes values after registration too, so the pressed count must follow every change for GetAxis
// to find the right axis among fifty of one name.
TEST(TouchAxisPriority, PressesAfterRegistrationReleasesAndDeathsAllShow) {
    TestWorld tw;
    std::vector<std::shared_ptr<VirtualAxis>> wheels;
    for (int i = 0; i < 50; ++i) {
        wheels.push_back(std::make_shared<VirtualAxis>("Horizontal"));
        TouchInput::RegisterVirtualAxis(wheels.back());
    }
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
    wheels[40]->value = -0.5f;
    wheels[10]->value = 0.25f;
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.25f) << "the earlier registered wins";
    wheels[10]->value = 0.0f;
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), -0.5f);
    // Nobody calls Unregister here; the weak reference can no longer be locked, so the walk cannot
    // return the old -0.5.
    wheels[40].reset();  // dies while pressed
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);

    TouchInput::UnregisterVirtualAxis(wheels[5]);
    wheels[5]->value = 1.0f;  // pressed while not registered: not read
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
    // The axis already stands at 1, so Register itself has to count the press; a count of 0 would
    // make GetAxis return before the walk.
    TouchInput::RegisterVirtualAxis(wheels[5]);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 1.0f) << "registered again while pressed";
    TouchInput::UnregisterVirtualAxis(wheels[5]);
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f) << "unregistered while pressed";
}

// Gives each test a pad with a Dpad and a helper that adds buttons below it. The order of the
// AddButton calls matters where rectangles overlap.
class DpadTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTouchTypes(TypeRegistry::Global()); }
    DpadButton* AddButton(const char* name, float multiplier, std::vector<Rect> rects) {
        // Built inactive, as a template would be, so the axis is made under the name set here.
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        g->transform()->SetParent(pad->transform(), false);
        auto* b = g->AddComponent<DpadButton>();
        b->AxisName = "Vertical";
        b->AxisMultiplier = multiplier;
        b->rects = std::move(rects);
        g->SetActive(true);
        return b;
    }
    // Must stay the first member: members are built in the order written, and script is installed
    // into this world.
    TestWorld tw;
    ScriptedInput& script = ScriptedInput::Install(tw.world());
    GameObject* pad = GameObject::Create("pad");
    Dpad* dpad = pad->AddComponent<Dpad>();
};

// Pointer 3 presses the pedal, then pointer 4 takes it over at a point both buttons contain. From
// then on only pointer 4 can free it.
TEST_F(DpadTest, APressGoesOnlyToTheFirstButtonHoldingThePoint) {
    // The pedal counts its child's rectangle too; the brake overlaps the pedal's lower half.
    DpadButton* pedal = AddButton("pedal", 1.0f, {{0, 0, 100, 100}, {100, 0, 50, 50}});
    DpadButton* brake = AddButton("brake", -1.0f, {{0, 0, 100, 50}});
    dpad->PointerDown({120, 10}, 3);  // inside the child rectangle only
    EXPECT_EQ(pedal->value(), 1.0f);
    EXPECT_EQ(pedal->LastFingerId, 3);
    dpad->PointerDown({10, 10}, 4);  // in both: the pedal is first
    EXPECT_EQ(brake->value(), 0.0f);
    EXPECT_EQ(pedal->LastFingerId, 4);

    dpad->PointerUp({0, 0}, 3);  // not the holder any more
    EXPECT_EQ(pedal->value(), 1.0f);
    dpad->PointerUp({0, 0}, 4);
    EXPECT_EQ(pedal->value(), 0.0f);
    EXPECT_EQ(pedal->LastFingerId, -1);
}

// 3 is cut to 1 and -7 to -1, while 0.5 passes unchanged. The multiplier is read at each press, so
// one button can serve all rows.
TEST_F(DpadTest, PressValueIsTheClampedMultiplier) {
    const std::vector<std::pair<float, float>> cases = {{-1.0f, -1.0f}, {0.5f, 0.5f}, {3.0f, 1.0f}, {-7.0f, -1.0f}};
    DpadButton* b = AddButton("b", 1.0f, {{0, 0, 10, 10}});
    for (auto [multiplier, expected] : cases) {
        b->AxisMultiplier = multiplier;
        dpad->PointerDown({5, 5}, 1);
        EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), expected) << multiplier;
        dpad->PointerUp({5, 5}, 1);
    }
}

// Deactivating the object runs OnDisable, which must clear both the axis and the holder although
// no PointerUp arrives.
TEST_F(DpadTest, DisablingAHeldButtonLeavesNoValueBehind) {
    DpadButton* b = AddButton("b", 1.0f, {{0, 0, 10, 10}});
    dpad->PointerDown({5, 5}, 0);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 1.0f);
    b->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(b->LastFingerId, -1);
}

TEST_F(DpadTest, DispatcherPassesOneEventAFrameAndNeverACancel) {
    DpadButton* left = AddButton("left", -1.0f, {{0, 0, 100, 100}});
    DpadButton* right = AddButton("right", 1.0f, {{200, 0, 100, 100}});
    pad->AddComponent<TouchDispatcher>();

    // Two touches begin together: only the first is passed on.
    int a = script.TouchDown({50, 50});
    script.TouchDown({250, 50});
    tw.Step();
    // The dispatcher stops at the first touch that began, and by the next frame the second is no
    // longer new, so right never hears of it.
    EXPECT_EQ(left->LastFingerId, a);
    EXPECT_EQ(right->LastFingerId, -1);

    // A canceled touch is not a release: the button stays held.
    script.CancelTouch(a);
    tw.Step(2);
    EXPECT_EQ(left->value(), -1.0f);
    // The canceled touch will send no release, so the button is freed by hand before the mouse
    // takes its turn.
    left->ForceRelease();

    // Without touches beginning or ending, the mouse speaks as pointer 255.
    Input::simulateMouseWithTouches = false;
    script.Click({260, 40});
    tw.Step();
    EXPECT_EQ(right->LastFingerId, TouchDispatcher::kMousePointerId);
    // The click spans two frames: the first step delivered its press, this one delivers its
    // release.
    tw.Step();
    // The setting is static and outlives this test's world, so it is put back for the tests that
    // follow.
    Input::simulateMouseWithTouches = true;
    EXPECT_EQ(right->LastFingerId, -1);
}

TEST(TouchPadTest, MovementInsideTheZoneFeedsTheCameraAxes) {
    TestWorld tw;
    auto& script = ScriptedInput::Install(tw.world());
    auto* pad = GameObject::Create("pad")->AddComponent<TouchPad>();
    pad->zone = {0, 0, 640, 720};
    pad->sensitivity = 0.5f;

    // The zone is tested only when a touch begins, and x = 700 lies past its right edge at 640.
    script.Drag({{700, 100}, {760, 100}}, 2);  // starts outside the zone
    tw.Step(4);
    EXPECT_EQ(pad->pointerId(), -1);

    // The drag covers (40, -40) in two moves of (20, -20) each; times the sensitivity of 0.5, the
    // axes read 10 and -10.
    script.Drag({{100, 100}, {140, 60}}, 2);
    tw.Step();  // Began
    EXPECT_EQ(TouchInput::GetAxis("TX"), 0.0f);
    tw.Step();  // Moved by (20, -20)
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("TX"), 10.0f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("TY"), -10.0f);
    // On the Ended frame Update reaches Free, which zeroes both axes and drops the pointer.
    tw.Step(2);  // last move, then Ended
    EXPECT_EQ(TouchInput::GetAxis("TX"), 0.0f);
    EXPECT_EQ(pad->pointerId(), -1);
}

}  // namespace
