/*
 * Checks input one frame at a time: the script plans presses, touches and pointer moves ahead,
 * tw.Step() advances the world, and the static Input queries are compared with what that frame
 * should show. A delay given to the script counts from the next step, so delay 0 shows in the
 * first step and delay 2 in the third. Where a test keeps a table with one row per frame, row i
 * therefore shows what was planned with delay i. The last test covers VirtualInput, which is
 * written directly and needs no script.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/VirtualInput.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture object for each test, so a test starts with its own world and
// its own script.
class InputTest : public ::testing::Test {
protected:
    // Must stay above script: members are initialised in declaration order, and Install needs the
    // world.
    TestWorld tw;
    ScriptedInput& script = ScriptedInput::Install(tw.world());

    // Phases of the current frame's touches, in the order Input lists them; empty when no finger
    // is reported.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches()) out.push_back(t.phase);
        return out;
    }
};

// Space goes down at delay 0 and up at delay 2, so it is held in frames 0 and 1, and its up edge
// falls in frame 2, where held and anyKey are already false. The Escape tap at delay 4 gives a
// down edge in frame 4 alone.
TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    script.PressKey(KeyCode::Space);
    script.ReleaseKey(KeyCode::Space, 2);
    script.TapKey(KeyCode::Escape, 4);
    struct Expect {
        bool held, down, up, backDown, anyKey;
    };
    const std::vector<Expect> frames = {
        {true, true, false, false, true},    // pressed
        {true, false, false, false, true},   // still held
        {false, false, true, false, false},  // released
        {false, false, false, false, false},
        {false, false, false, true, true},   // back key tapped
        {false, false, false, false, false},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        tw.Step();
        SCOPED_TRACE(i);
        EXPECT_EQ(Input::GetKey(KeyCode::Space), frames[i].held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), frames[i].down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), frames[i].up);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), frames[i].backDown);
        EXPECT_EQ(Input::anyKey(), frames[i].anyKey);
    }
}

TEST_F(InputTest, DragReportsEveryPhaseWithDeltas) {
    // Three move steps take five frames: the press, three moves, and a release that repeats the
    // last position with a zero delta. The sixth step finds no touch, which the final touchCount
    // check relies on.
    int id = script.Drag({{100, 100}, {100, 130}, {160, 130}}, 3);
    std::vector<Vector2> positions, deltas;
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 6; ++i) {
        tw.Step();
        for (const Touch& t : Input::touches()) {
            EXPECT_EQ(t.fingerId, id);
            phases.push_back(t.phase);
            positions.push_back(t.position);
            deltas.push_back(t.deltaPosition);
        }
    }
    using P = TouchPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Moved, P::Moved, P::Moved, P::Ended}));
    // 90 px of path in three equal steps of 30 px: up the first leg, then along the second.
    const std::vector<Vector2> wantPos = {{100, 100}, {100, 130}, {130, 130}, {160, 130}, {160, 130}};
    const std::vector<Vector2> wantDelta = {{0, 0}, {0, 30}, {30, 0}, {30, 0}, {0, 0}};
    for (size_t i = 0; i < wantPos.size(); ++i) {
        EXPECT_NEAR(positions[i].x, wantPos[i].x, 1e-3) << i;
        EXPECT_NEAR(positions[i].y, wantPos[i].y, 1e-3) << i;
        EXPECT_NEAR(deltas[i].x, wantDelta[i].x, 1e-3) << i;
        EXPECT_NEAR(deltas[i].y, wantDelta[i].y, 1e-3) << i;
    }
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, HeldStillIsStationaryAndCanceledIsReportedOnce) {
    int id = script.TouchDown({10, 10});
    script.CancelTouch(id, 2);
    using P = TouchPhase;
    // A resting finger still appears in each frame, as Stationary. The cancel at delay 2 takes the
    // place of Ended, and frame 3 must list nothing.
    const std::vector<std::vector<P>> want = {{P::Began}, {P::Stationary}, {P::Canceled}, {}};
    for (size_t i = 0; i < want.size(); ++i) {
        tw.Step();
        EXPECT_EQ(Phases(), want[i]) << "frame " << i;
    }
}

TEST_F(InputTest, FingerIdsAreLowestFreeAndQuickTapsCountUp) {
    // Ids are handed out while planning, by which fingers are down at the planned time. b overlaps
    // a and gets 1. c at delay 3 gets 1 again, since b is over but a has no end yet. d at delay 6
    // gets 0, because a now ends at delay 2. Reordering these calls changes the ids.
    int a = script.TouchDown({10, 10});
    int b = script.Tap({500, 500});             // while a is down
    int c = script.Tap({12, 10}, 3);  // planned while a has no release yet
    script.TouchUp(a, 2);
    int d = script.Tap({12, 12}, 6);  // a's release is known now
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 0);
    std::vector<int> tapCounts;
    // The last tap begins in the seventh step, so eight steps see every Began phase.
    for (int i = 0; i < 8; ++i) {
        tw.Step();
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) tapCounts.push_back(t.tapCount);
    }
    // a, b fresh; c starts near where a ended a frame earlier; d near where c ended.
    EXPECT_EQ(tapCounts, (std::vector<int>{1, 1, 2, 3}));
}

TEST_F(InputTest, FirstTouchDrivesTheMouseUnlessSwitchedOff) {
    script.Tap({300, 200});
    tw.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 300.0f);
    EXPECT_EQ(Input::mousePosition().y, 200.0f);
    tw.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // With the switch off the tap still counts as a touch, but the mouse button stays up and the
    // pointer keeps the x of 300 from the earlier tap. The switch is static, so it is put back
    // right after the step.
    Input::simulateMouseWithTouches = false;
    script.Tap({50, 60});
    tw.Step();
    Input::simulateMouseWithTouches = true;
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 300.0f);
}

TEST_F(InputTest, SingleTouchModeReportsOnlyTheFirstFinger) {
    Input::multiTouchEnabled = false;
    script.TouchDown({1, 1});
    script.TouchDown({2, 2});
    tw.Step();
    // Restored before ASSERT_EQ, which leaves the test body on failure and would skip a later
    // restore.
    Input::multiTouchEnabled = true;
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position.x, 1.0f);
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndGivesADefault) {
    tw.Step();
    // No touch exists here, so index 3 gives a default Touch. Its fingerId of 0 is also a valid
    // id, so the log line is what marks the bad index.
    Touch t = Input::GetTouch(3);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "out of range"));
}

TEST_F(InputTest, KeyAxesSmoothSnapAndFallBack) {
    const float dt = 0.1f;
    script.PressKey(KeyCode::RightArrow);
    script.ReleaseKey(KeyCode::RightArrow, 2);
    script.PressKey(KeyCode::A, 2);  // the opposite way: snaps through 0
    script.ReleaseKey(KeyCode::A, 3);
    struct Expect {
        float raw, smooth;
    };
    // Sensitivity and gravity 3 per second.
    const std::vector<Expect> frames = {{1, 0.3f}, {1, 0.6f}, {-1, -0.3f}, {0, 0.0f}};
    for (size_t i = 0; i < frames.size(); ++i) {
        tw.Step(1, dt);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), frames[i].raw) << i;
        EXPECT_NEAR(Input::GetAxis("Horizontal"), frames[i].smooth, 1e-5) << i;
    }
}

TEST_F(InputTest, ScriptedAxisValuesWinUntilCleared) {
    // The held key alone would give +1, so reading -0.25 shows that the scripted value replaces
    // the key's. The key stays down throughout, which is why the raw value is 1 once the axis is
    // cleared.
    script.PressKey(KeyCode::UpArrow);
    script.SetAxis("Vertical", -0.25f);
    script.SetAxis("TX", 0.75f);
    tw.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("TX"), 0.75f);
    script.ClearAxis("Vertical");
    tw.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
}

TEST_F(InputTest, UnknownNamesReadZeroAndAreLoggedOnce) {
    tw.Step();
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Boost"));
    // Three reads of two unknown names give two errors: the second "Throttle" read adds none.
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Input axis 'Throttle' is not set up"));
    // Reading an unknown axis through Input does not create it, unlike VirtualInput::GetAxis.
    EXPECT_FALSE(Input::HasAxis("Throttle"));
    EXPECT_TRUE(Input::HasAxis("TY"));
}

TEST_F(InputTest, NamedButtonsFollowTheirKeysAndScriptedPresses) {
    script.Click({0, 0}, 1);            // right mouse button: Fire2
    script.SetButton("Jump", true, 2);  // forced press, then released
    script.SetButton("Jump", false, 3);
    struct Expect {
        bool fire2, fire2Down, jump, jumpDown, jumpUp;
    };
    const std::vector<Expect> frames = {
        {true, true, false, false, false},
        {false, false, false, false, false},
        {false, false, true, true, false},
        {false, false, false, false, true},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        tw.Step();
        SCOPED_TRACE(i);
        EXPECT_EQ(Input::GetButton("Fire2"), frames[i].fire2);
        EXPECT_EQ(Input::GetButtonDown("Fire2"), frames[i].fire2Down);
        EXPECT_EQ(Input::GetButton("Jump"), frames[i].jump);
        EXPECT_EQ(Input::GetButtonDown("Jump"), frames[i].jumpDown);
        EXPECT_EQ(Input::GetButtonUp("Jump"), frames[i].jumpUp);
    }
}

TEST_F(InputTest, MouseAxesFollowPointerMovementAndScroll) {
    script.SetMousePosition({100, 100});
    script.SetMousePosition({140, 90}, 1);
    script.Scroll({0, 2}, 1);
    // Runs both planned frames, so the reads below see the second one. The pointer moved by (40,
    // -10) and the axes read 4 and -1, a factor of 0.1; the scroll of 2 gives 0.2 on the axis,
    // while mouseScrollDelta keeps the 2.
    tw.Step(2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 4.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2.0f);
    // Movement and scroll belong to one frame, so a step without new events brings them back to 0.
    tw.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.0f);
}

TEST_F(InputTest, AccelerationIsFlatUntilTilted) {
    tw.Step();
    EXPECT_FLOAT_EQ(Input::acceleration().z, -1.0f);
    script.SetAcceleration({0.4f, 0, -0.9f});
    tw.Step();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.4f);
}

TEST(KeyNames, ReadAsWrittenInSettingsAndScripts) {
    // The names mix upper and lower case, and a name that matches no key gives an empty optional.
    const std::vector<std::pair<const char*, std::optional<KeyCode>>> cases = {
        {"space", KeyCode::Space}, {"Left Shift", KeyCode::LeftShift}, {"mouse 1", KeyCode::Mouse1},
        {"7", KeyCode::Alpha7},    {"F12", KeyCode::F12},             {"hyper", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(KeyCode::RightArrow)), KeyCode::RightArrow);
}

TEST(VirtualInputTest, AxesAndButtonsByNameWithNextFrameEdges) {
    {
        TestWorld tw;
        VirtualInput::SetAxisPositive("Throttle");
        EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Throttle"), 1.0f);
        VirtualInput::SetAxisNegative("Throttle");
        EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Throttle"), -1.0f);
        VirtualInput::SetAxisZero("Throttle");
        EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Throttle"), 0.0f);
        EXPECT_FALSE(VirtualInput::AxisExists("Lights"));
        EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Lights"), 0.0f);  // reading creates it
        EXPECT_TRUE(VirtualInput::AxisExists("Lights"));

        tw.Step();
        VirtualInput::SetButtonDown("Horn");
        VirtualInput::SetButtonDown("Horn");  // same press
        EXPECT_TRUE(VirtualInput::GetButton("Horn"));
        EXPECT_FALSE(VirtualInput::GetButtonDown("Horn"));
        tw.Step();
        EXPECT_TRUE(VirtualInput::GetButtonDown("Horn"));
        // The release comes in the frame that reports the press, so the next step must drop the
        // down edge and raise the up edge together.
        VirtualInput::SetButtonUp("Horn");
        tw.Step();
        EXPECT_FALSE(VirtualInput::GetButtonDown("Horn"));
        EXPECT_TRUE(VirtualInput::GetButtonUp("Horn"));
        tw.Step();
        EXPECT_FALSE(VirtualInput::GetButtonUp("Horn"));
    }
    TestWorld fresh;
    EXPECT_FALSE(VirtualInput::AxisExists("Throttle"));
}

}  // namespace
