/*
 * Drives the touch steering and pedal controls through simulated frames and reads the result back
 * from the shared named axes of TouchInput. Fixtures build the controls in a VehicleWorld: two
 * arrow buttons, a wheel, buttons on a screen canvas, or the complete HUD prefab. Input enters
 * either by direct calls such as Press and FingerDown or as scripted touches, which need a stepped
 * frame before an axis shows them. The HUD cases also go through the stored CtrlType preference
 * and the FreashCtrl notification, which together decide which layout is active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "economy/timers/OilAdder.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/touch/Dpad.h"
#include "kits/touch/TouchInput.h"
#include "vehicles/controls/AccelerometerAxis.h"
#include "vehicles/controls/CarControlUI.h"
#include "vehicles/controls/CtrlChoose.h"
#include "vehicles/controls/DirCtrl.h"
#include "vehicles/controls/DpadAxis.h"
#include "vehicles/controls/HoldButton.h"
#include "vehicles/controls/HudTouchDispatcher.h"
#include "vehicles/controls/MobileButtonDirHandle.h"
#include "vehicles/controls/SteeringWheel.h"
#include "vehicles/ozm/DpadAxis.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace vehicles_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using kits::TouchInput;

// Speeds are per second, so expected values follow from frame counts: 3 units a second is 0.05 a
// frame.
constexpr double kFrame = 1.0 / 60.0;

// ---- arrows ----

class ArrowButtons : public VehicleWorld {
protected:
    // Wires left to subButton, which pulls the axis towards -1, and right to addButton, which
    // pulls it towards +1. The single step at the end gives the components one frame before a case
    // presses anything.
    ArrowButtons() {
        GameObject* g = GameObject::Create("Arrows");
        left = GameObject::Create("Left")->AddComponent<HoldButton>();
        right = GameObject::Create("Right")->AddComponent<HoldButton>();
        arrows = g->AddComponent<MobileButtonDirHandle>();
        arrows->subButton = left;
        arrows->addButton = right;
        tw.Step(1, kFrame);
    }
    // Seconds of holding at 60 frames a second.
    void Hold(double seconds) { tw.Step(static_cast<int>(seconds * 60 + 0.5), kFrame); }
    // Reads the shared axis and not a field of the component, so the cases see what the driving
    // code would see.
    float Horizontal() const { return TouchInput::GetAxis("Horizontal"); }

    HoldButton* left = nullptr;
    HoldButton* right = nullptr;
    MobileButtonDirHandle* arrows = nullptr;
};

// Follows one value through the whole sequence, so each expectation starts from where the previous
// one ended. Ten frames at 0.05 give -0.5; the next thirty would pass -1 but stop there. With both
// held it climbs 40 frames from -1 to +1.
TEST_F(ArrowButtons, RampAtTheirRatesAndBothHeldSteerTowardsTheLastPressed) {
    left->Press(1);
    Hold(1.0 / 6);
    EXPECT_NEAR(Horizontal(), -0.5f, 1e-4f);  // 3 units a second
    Hold(0.5);
    EXPECT_FLOAT_EQ(Horizontal(), -1.0f);  // and no further

    right->Press(2);  // both held: the right one came last
    Hold(1.0 / 3);
    EXPECT_NEAR(Horizontal(), 0.0f, 1e-4f);
    Hold(1.0 / 3);
    EXPECT_NEAR(Horizontal(), 1.0f, 1e-4f);  // a full swing in 2/3 s

    right->Release(2);  // back towards the left one still held
    Hold(1.0 / 6);
    EXPECT_NEAR(Horizontal(), 0.5f, 1e-4f);

    left->Release(1);
    // Centring has a speed of its own, separate from the steering rate. From 0.5, ten frames at
    // 1.5 / 60 = 0.025 take off 0.25.
    arrows->returnToCentreSpeed = 1.5f;
    Hold(1.0 / 6);
    EXPECT_NEAR(Horizontal(), 0.25f, 1e-4f);
    Hold(1.0);
    // A full second at 1.5 would carry 0.25 well past zero, so the exact comparison shows that the
    // return stops at 0 and does not swing over to the other side.
    EXPECT_EQ(Horizontal(), 0.0f);
}

// A button belongs to the finger that pressed it first. Finger 2 comes and goes without effect,
// and the hold ends when finger 1 lifts.
TEST_F(ArrowButtons, ASecondFingerOnAHeldButtonNeitherPressesNorReleasesIt) {
    right->Press(1);
    right->Press(2);
    right->Release(2);
    Hold(1.0);
    EXPECT_FLOAT_EQ(Horizontal(), 1.0f);
    right->Release(1);
    // Checked with no frame in between: the release clears the flag at once, while the axis itself
    // still needs frames to return.
    EXPECT_FALSE(arrows->isAdd);
}

// ---- steering wheel ----

class WheelLayout : public VehicleWorld {
protected:
    WheelLayout() {
        // Built inactive, as a template is, so its axis takes the name the HUD gives it.
        GameObject* g = GameObject::Create("Wheel");
        // The axis name has to be in place before activation, so the object is switched off before
        // the component is added and switched on after the name is set.
        g->SetActive(false);
        wheel = g->AddComponent<SteeringWheel>();
        wheel->axisName = "Horizontal";
        g->transform()->SetPosition({200, 200, 0});
        g->SetActive(true);
        tw.Step(1, kFrame);
    }
    // Drags from one angle about the centre to another (degrees, counter-clockwise from +x) in steps.
    void Drag(float fromDeg, float toDeg, int steps = 12) {
        // Turns an angle into a screen point on a circle of radius 100 round the wheel's centre at
        // (200, 200), the same position the constructor gives it.
        auto at = [](float deg) {
            float r = deg * engine::Mathf::Deg2Rad;
            return Vector2(200 + 100 * std::cos(r), 200 + 100 * std::sin(r));
        };
        wheel->FingerDown(at(fromDeg));
        // Small steps keep the direction of turn clear. From 90 to -90 in 12 steps is 15 degrees
        // each; a single jump of 180 degrees could be read either way. The finger stays down
        // afterwards, so the caller decides when to call FingerUp.
        for (int i = 1; i <= steps; ++i) wheel->FingerDrag(at(fromDeg + (toDeg - fromDeg) * i / steps));
    }
    SteeringWheel* wheel = nullptr;
};

TEST_F(WheelLayout, TurningClockwiseSteersRightAndTheTurnIsClamped) {
    struct Case {
        const char* what;
        float from, to;
        float zAngle, axis;
    };
    // Full lock is 180 degrees and the axis is -zAngle / 180: a clockwise quarter turn gives -90
    // and so 0.5. The last row drags through 290 degrees and must end at -180, not at -290.
    const std::vector<Case> cases = {
        {"a quarter turn clockwise", 90, 0, -90, 0.5f},
        {"half a turn clockwise reads full right", 90, -90, -180, 1.0f},
        {"a quarter turn counter-clockwise", 90, 180, 90, -0.5f},
        {"past full lock stays at full lock", 90, -200, -180, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case let go without stepping a frame, so the wheel has not sprung back and
        // still holds its old angle.
        wheel->zAngle = 0;
        Drag(c.from, c.to);
        tw.Step(1, kFrame);  // held: no spring back
        EXPECT_NEAR(wheel->zAngle, c.zAngle, 0.05f);
        EXPECT_NEAR(TouchInput::GetAxis("Horizontal"), c.axis, 1e-3f);
        // Euler angles read back in the range 0 to 360, so a zAngle of -90 has to be compared as
        // 270.
        EXPECT_NEAR(wheel->transform()->eulerAngles().z, engine::Mathf::Repeat(c.zAngle, 360), 0.05f);
        wheel->FingerUp();
    }
}

// At 720 degrees a second the wheel returns 12 degrees a frame. After 14 frames it has covered 168
// of the 180 degrees and stands near -12; the fifteenth frame brings it to the centre.
TEST_F(WheelLayout, LetGoItSpringsBackFromFullLockInAQuarterSecond) {
    Drag(90, -90);
    wheel->FingerUp();
    tw.Step(14, kFrame);
    EXPECT_GT(wheel->zAngle, -180.0f);
    EXPECT_LT(wheel->zAngle, 0.0f);
    tw.Step(1, kFrame);  // 15 frames: 0.25 s at 720 degrees a second
    EXPECT_NEAR(wheel->zAngle, 0.0f, 1e-3f);
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
}

// ---- tilt ----

TEST_F(VehicleWorld, TiltReadsSidewaysAccelerationUnclamped) {
    // The axis is twice the sideways acceleration: 0.7 gives 1.4. Unlike the arrows and the wheel,
    // this control can exceed 1, so readers of Horizontal must not take -1 to 1 for granted.
    GameObject::Create("Tilt")->AddComponent<AccelerometerAxis>();
    input->SetAcceleration({0.7f, 0, -0.7f});
    tw.Step(2, kFrame);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 1.4f);
}

// ---- D-pad buttons on a screen canvas ----

class DpadButtons : public VehicleWorld {
protected:
    // The pad stretches over the whole canvas and carries the dispatcher, so scripted touches at
    // screen positions can reach the buttons placed under it.
    DpadButtons() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        pad = Rect(canvas, "Pad", {0, 0}, {0, 0}, true);
        pad->AddComponent<kits::Dpad>();
        pad->AddComponent<HudTouchDispatcher>();
    }
    // A rect anchored at the canvas's lower-left corner, centred at `centre`.
    GameObject* Rect(GameObject* parent, const char* name, Vector2 centre, Vector2 size, bool stretch = false) {
        GameObject* g = GameObject::Create(name);
        // Kept inactive while anchors and size are set, so that activation finds the finished
        // rectangle.
        g->SetActive(false);
        auto* rt = g->AddComponent<engine::RectTransform>();
        rt->SetParent(parent->transform(), false);
        if (stretch) {
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            // With the anchors on opposite corners of the parent, the size delta is added to the
            // parent's size, so zero means exactly as large as the parent. The centre and size
            // arguments are ignored in this branch.
            rt->SetSizeDelta({0, 0});
        } else {
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetAnchoredPosition(centre);
            rt->SetSizeDelta(size);
        }
        g->SetActive(true);
        return g;
    }
    DpadAxis* Button(const char* name, const char* axis, float multiplier, Vector2 centre, Vector2 size) {
        GameObject* g = Rect(pad, name, centre, size);
        // Rect hands back an active object. It is switched off again so that the button gets its
        // axis name and multiplier before it first becomes active.
        g->SetActive(false);
        auto* b = g->AddComponent<DpadAxis>();
        b->AxisName = axis;
        b->AxisMultiplier = multiplier;
        g->SetActive(true);
        return b;
    }
    GameObject* canvas = nullptr;
    GameObject* pad = nullptr;
};

TEST_F(DpadButtons, TheAreaIsTheButtonAndItsActiveChildren) {
    // The pedal covers 50 to 150 in both directions.
    DpadAxis* pedal = Button("Pedal", "Vertical", 1, {100, 100}, {100, 100});
    // A child reaching out to the right counts; an inactive one does not.
    GameObject* tab = Rect(pedal->gameObject(), "Tab", {0, 0}, {0, 0});
    auto* tabRect = dynamic_cast<engine::RectTransform*>(tab->transform());
    // Anchored along the parent's right edge with its pivot on the left, the tab is 40 wide and as
    // high as the pedal. It covers x from 150 to 190, which is why (170, 60) presses and (195,
    // 140) misses.
    tabRect->SetAnchorMin({1, 0});
    tabRect->SetAnchorMax({1, 1});
    tabRect->SetPivot({0, 0.5f});
    tabRect->SetSizeDelta({40, 0});
    GameObject* hidden = Rect(pedal->gameObject(), "Hidden", {0, 0}, {0, 0});
    auto* hiddenRect = dynamic_cast<engine::RectTransform*>(hidden->transform());
    // This strip would cover y from 150 to 190 above the pedal. The touch at (100, 170) falls
    // inside it and must still miss, because the strip is switched off before the first frame.
    hiddenRect->SetAnchorMin({0, 1});
    hiddenRect->SetAnchorMax({1, 1});
    hiddenRect->SetPivot({0.5f, 0});
    hiddenRect->SetSizeDelta({0, 40});
    hidden->SetActive(false);
    tw.Step(1, kFrame);  // the rects are taken at the first frame, with the layout done

    struct Case {
        Vector2 at;
        bool presses;
    };
    for (const Case& c : std::vector<Case>{{{100, 100}, true}, {{51, 149}, true}, {{170, 60}, true}, {{195, 140}, false},
                                          {{100, 170}, false}, {{40, 100}, false}}) {
        int finger = input->TouchDown(c.at);
        tw.Step(1, kFrame);
        EXPECT_EQ(TouchInput::GetAxis("Vertical"), c.presses ? 1.0f : 0.0f) << c.at.x << "," << c.at.y;
        input->TouchUp(finger);
        // The frame after the lift brings the axis back to zero, so a hit cannot carry over into
        // the next point.
        tw.Step(1, kFrame);
        EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    }
}

TEST_F(DpadButtons, EveryTouchOfAFrameIsPassedOnAndACancelLetsGo) {
    DpadAxis* pedal = Button("Pedal", "Vertical", 1, {100, 100}, {100, 100});
    DpadAxis* brake = Button("Brake", "Jump", 1, {300, 100}, {100, 100});
    tw.Step(1, kFrame);

    // Two fingers land in one frame: both buttons are held, each by its own finger.
    int a = input->TouchDown({100, 100});
    int b = input->TouchDown({300, 100});
    tw.Step(1, kFrame);
    // LastFingerId ties each button to the touch that holds it, which lets the dispatcher match
    // later lifts to the right button.
    EXPECT_EQ(pedal->LastFingerId, a);
    EXPECT_EQ(brake->LastFingerId, b);
    EXPECT_EQ(TouchInput::GetAxis("Jump"), 1.0f);

    // Both lift in one frame: neither stays held.
    input->TouchUp(a);
    input->TouchUp(b);
    tw.Step(1, kFrame);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(TouchInput::GetAxis("Jump"), 0.0f);

    // A touch the system cancels releases like a lift.
    int c = input->TouchDown({100, 100});
    tw.Step(1, kFrame);
    EXPECT_EQ(pedal->LastFingerId, c);
    input->CancelTouch(c);
    tw.Step(1, kFrame);
    // -1 marks a button that no finger holds.
    EXPECT_EQ(pedal->LastFingerId, -1);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);

    // Another finger lifting elsewhere does not free a held button.
    int d = input->TouchDown({300, 100});
    int e = input->TouchDown({600, 600});
    tw.Step(1, kFrame);
    input->TouchUp(e);
    tw.Step(1, kFrame);
    EXPECT_EQ(brake->LastFingerId, d);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// Releases buttons without their fingers lifting. Each held button logs an error with its object
// name, its axis and the value it had before the release, so Pedal with multiplier -1 reports -1
// and Brake reports 1.
TEST_F(DpadButtons, ForceReleaseAllFreesHeldButtonsAndNamesThem) {
    DpadAxis* pedal = Button("Pedal", "Vertical", -1, {100, 100}, {100, 100});
    DpadAxis* brake = Button("Brake", "Jump", 1, {300, 100}, {100, 100});
    DpadAxis* idle = Button("Idle", "Other", 1, {500, 100}, {100, 100});
    tw.Step(1, kFrame);
    pedal->Press({100, 100}, 4);
    brake->Press({300, 100}, 5);
    ASSERT_EQ(TouchInput::GetAxis("Vertical"), -1.0f);

    DpadAxis::ForceReleaseAllItems();
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(TouchInput::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(pedal->LastFingerId, -1);
    // The text is matched letter for letter, so a change to the logged wording has to be made here
    // as well.
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Pedal:Vertical relsease from -1"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Brake:Jump relsease from 1"));
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 2u);  // the idle one is left alone

    // A disabled button is no longer among the items.
    idle->gameObject()->SetActive(false);
    // Taken after the deactivation. The pedal has been released but is still active, so it remains
    // listed exactly once.
    auto items = DpadAxis::Items();
    EXPECT_EQ(std::count(items.begin(), items.end(), idle), 0);
    EXPECT_EQ(std::count(items.begin(), items.end(), pedal), 1);
}

// The selector works by changing the pedal's AxisMultiplier: OnDown makes a press give -1 and OnUp
// makes it give 1 again. The pedal is released before each change, so what happens to a pedal held
// during the switch is not covered here.
TEST_F(DpadButtons, TheSelectorTurnsThePedalIntoReverse) {
    DpadAxis* pedal = Button("Pedal", "Vertical", 1, {100, 100}, {100, 100});
    auto* selector = GameObject::Create("Gear")->AddComponent<DirCtrl>();
    selector->button = pedal;
    tw.Step(1, kFrame);
    EXPECT_EQ(pedal->AxisMultiplier, 1.0f);  // starts in drive
    selector->OnDown();
    pedal->Press({100, 100}, 0);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), -1.0f);
    pedal->Release(0);
    selector->OnUp();
    pedal->Press({100, 100}, 0);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 1.0f);
}

TEST_F(DpadButtons, TheFuelPedalGivesNoDriveOnAnEmptyTankInFreeRide) {
    struct Case {
        const char* what;
        bool freeRide, brake;
        float fuel;
        float value;
        bool burns;
    };
    // An empty tank takes away drive only in free ride and only for a pedal that is not a brake.
    // In the third row the axis stays at 0 although decreaseOil is still set, so that flag follows
    // the press and not the drive.
    const std::vector<Case> cases = {
        {"career: no fuel use", false, false, 0, 1, false},
        {"free ride with fuel", true, false, 40, 1, true},
        {"free ride, empty tank", true, false, 0, 0, true},
        {"a brake button never burns fuel", true, true, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mode and fuel are set before the pedal is built, so that it finds them in place from its
        // first frame.
        engine::Prefs::SetInt("IsFreeMode", c.freeRide ? 1 : 0);
        Main::Sington()->GetUserData()->gameOil = c.fuel;
        OilAdder* fuel = OilAdder::GetSington();
        GameObject* g = Rect(pad, "FuelPedal", {700, 100}, {100, 100});
        g->SetActive(false);
        auto* fuelPedal = g->AddComponent<ozm::DpadAxis>();
        fuelPedal->AxisName = "Fuel";
        fuelPedal->isBreak = c.brake;
        g->SetActive(true);
        tw.Step(1, kFrame);
        fuelPedal->Press({700, 100}, 3);
        EXPECT_EQ(TouchInput::GetAxis("Fuel"), c.value);
        EXPECT_EQ(fuel->decreaseOil, c.burns);
        fuelPedal->Release(3);  // the pressing finger lifts, with or without drive
        // The same OilAdder serves all the rows, so a flag left on here would spoil the next one.
        EXPECT_FALSE(fuel->decreaseOil);
        EXPECT_EQ(TouchInput::GetAxis("Fuel"), 0.0f);
        engine::Destroy(g);
        // Gives the destroyed pedal a frame to go before the next row puts another at the same
        // place with the same axis.
        tw.Step(1, kFrame);
    }
}

// ---- the HUD's layouts ----

class HudLayouts : public VehicleWorld {
protected:
    GameObject* MakeHud() {
        GameObject* hud = engine::InstantiatePath("MobileCarControl");
        tw.Step(1, kFrame);
        return hud;
    }
    // Returns null when the path is not found; the callers here use the result directly and so
    // rely on the prefab's object names.
    static GameObject* Child(GameObject* root, const char* path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(HudLayouts, TheStoredChoiceShowsOneLayoutAndAnOddValueShowsTheArrows) {
    struct Case {
        int stored;
        int shown;
        bool logged;
    };
    // 0, 1 and 2 pick Arrows, Wheel and Tilt. Values on either side of that range, 3 and -1, fall
    // back to 0 with a warning that mentions CtrlType, not an error.
    for (const Case& c : std::vector<Case>{{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 0, true}, {-1, 0, true}}) {
        SCOPED_TRACE(c.stored);
        // Each row gets a world of its own, so a warning logged for one stored value is not
        // counted for the next. The preference is written before the HUD is created.
        engine::TestWorld fresh;
        RegisterAllTypes();
        engine::Prefs::SetInt("CtrlType", c.stored);
        GameObject* hud = engine::InstantiatePath("MobileCarControl");
        ASSERT_NE(hud, nullptr);
        fresh.Step(1, kFrame);
        auto* layouts = hud->GetComponent<CarControlUI>();
        EXPECT_EQ(layouts->nowId, c.shown);
        const char* names[] = {"Layouts/Arrows", "Layouts/Wheel", "Layouts/Tilt"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Child(hud, names[i])->activeSelf(), i == c.shown) << names[i];
        EXPECT_EQ(fresh.log().Contains(engine::LogLevel::Warning, "CtrlType"), c.logged);
        EXPECT_EQ(fresh.log().Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(HudLayouts, SwitchingAwayFromHeldArrowsLeavesNoSteeringBehind) {
    GameObject* hud = MakeHud();
    auto* right = Child(hud, "Layouts/Arrows/Right")->GetComponent<HoldButton>();
    // Never released in this case: the button is still held when its layout is switched off, and
    // the axis must fall to zero all the same.
    right->Press(0);
    tw.Step(30, kFrame);
    ASSERT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 1.0f);

    // The preference has to be stored before the notification is posted, because the refresh takes
    // its choice from there.
    engine::Prefs::SetInt("CtrlType", 1);
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "FreashCtrl");
    tw.Step(1, kFrame);
    EXPECT_EQ(hud->GetComponent<CarControlUI>()->nowId, 1);
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);

    // The settings screen's choice is what the next refresh shows.
    auto* choose = GameObject::Create("Settings")->AddComponent<CtrlChoose>();
    // One mark per layout, added before the first frame so that the mark for the stored choice can
    // be shown on it.
    for (int i = 0; i < 3; ++i) choose->yess.emplace_back(GameObject::Create("mark"));
    tw.Step(1, kFrame);
    EXPECT_TRUE(choose->yess[1]->activeSelf());
    EXPECT_FALSE(choose->yess[0]->activeSelf());
    choose->Choose3();
    // The stored values count from zero, so Choose3 stores 2.
    EXPECT_EQ(engine::Prefs::GetInt("CtrlType"), 2);
    EXPECT_TRUE(choose->yess[2]->activeSelf());
    EXPECT_FALSE(choose->yess[1]->activeSelf());
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "FreashCtrl");
    // No frame is stepped after the post, so the layouts change within the notification call
    // itself.
    EXPECT_TRUE(Child(hud, "Layouts/Tilt")->activeSelf());
}

TEST_F(HudLayouts, ThePedalAndBrakeSitWhereAThumbFindsThem) {
    GameObject* hud = MakeHud();
    struct Case {
        Vector2 at;
        const char* axis;
        float value;
    };
    // 1280 × 720: the pedal in the lower right corner, the brake to its left; the D selector
    // sits above the pedal and is no part of it.
    for (const Case& c : std::vector<Case>{{{1160, 160}, "Vertical", 1}, {{1090, 45}, "Vertical", 1},
                                          {{980, 110}, "Jump", 1}, {{1160, 340}, "Vertical", 0},
                                          {{640, 360}, "Jump", 0}}) {
        int finger = input->TouchDown(c.at);
        tw.Step(1, kFrame);
        // A point with value 0 must leave that axis untouched: (1160, 340) is above the pedal and
        // (640, 360) is the middle of the screen.
        EXPECT_EQ(TouchInput::GetAxis(c.axis), c.value) << c.axis << " at " << c.at.x << "," << c.at.y;
        input->TouchUp(finger);
        tw.Step(1, kFrame);
    }
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    EXPECT_NE(hud, nullptr);
}

}  // namespace
}  // namespace vehicles_test
