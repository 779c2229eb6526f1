/*
 * Keeps one scripted touch on the steering wheel's rim from frame to frame. The first Steer call
 * with a wheel on show puts the finger down, later calls walk it round the rim towards the wanted
 * turn, and Release lifts it. The centre and radius are taken at touch down and hold for the whole
 * grip, so a new grip is what measures the wheel again.
 */
#include "tools/autopilot/WheelFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "kits/vehicle/CarController.h"
#include "tools/autopilot/MenuDriver.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/controls/CarControlUI.h"
#include "vehicles/controls/SteeringWheel.h"

namespace {
constexpr int kWheelLayout = 1;
constexpr float kDegrees = 3.14159265f / 180.0f;
}  // namespace

SteeringWheel* WheelFinger::ShownWheel(kits::CarController& car) {
    CarMachineCtrl* cab = cab_.Of(car.gameObject());
    CarControlUI* layouts = cab ? cab->ctrlui.get() : nullptr;
    // The size is checked before the layout is indexed, so a HUD with fewer layouts yields no
    // wheel.
    if (!layouts || layouts->nowId != kWheelLayout || layouts->contrls.size() <= kWheelLayout) return nullptr;
    engine::GameObject* shown = layouts->contrls[kWheelLayout].get();
    if (!shown || !shown->activeInHierarchy()) return nullptr;
    SteeringWheel* wheel = shownWheel_.Of(shown);
    return wheel && wheel->isActiveAndEnabled() ? wheel : nullptr;
}

engine::Vector2 WheelFinger::OnRim(float degrees) const {
    return {centre_.x + radius_ * std::cos(degrees * kDegrees),
            centre_.y + radius_ * std::sin(degrees * kDegrees)};
}

bool WheelFinger::Steer(kits::CarController& car, float steer) {
    SteeringWheel* wheel = ShownWheel(car);
    // When the wheel on show is not the one held, the finger is lifted first and the same call
    // goes on to grip the new one.
    if (!wheel || (wheel_ && wheel_.get() != wheel)) {
        Release();
        if (!wheel) return false;
    }
    auto& input = engine::ScriptedInput::Install(engine::World::Current());
    if (finger_ < 0) {
        auto* rect = wheel->gameObject()->GetComponent<engine::RectTransform>();
        if (!rect) return false;
        const engine::Rect place = MenuDriver::ScreenRect(*rect);
        centre_ = place.center();
        // For a wheel 200 by 200 the finger circles 70 from the centre, inside the edge at every
        // angle. A rectangle with next to no size is refused below.
        radius_ = 0.35f * std::min(place.width, place.height);
        if (radius_ < 1.0f) return false;
        wheel_ = wheel;
        downAngle_ = angle_ = 90.0f;
        // Only a finger that lands on the wheel takes it: a fade or a panel over it would get the touch.
        if (!MenuDriver::OnTop(wheel->gameObject(), OnRim(angle_))) {
            wheel_ = nullptr;
            return false;
        }
        // This call only lands the touch; turning starts with the next one.
        finger_ = input.TouchDown(OnRim(angle_));
        sinceDown_ = 0;
        return true;
    }
    // A touch that did not take the wheel is lifted and tried again.
    if (!wheel->isDraging && ++sinceDown_ > kTakeFrames) {
        // Only frames without a drag are counted, so the sixth such frame lifts the finger, and
        // the next call can touch down afresh.
        Release();
        return false;
    }
    // The wheel turns counter-clockwise with the finger; its axis reads the turn negated.
    const float turn = -std::clamp(steer, -1.0f, 1.0f) * wheel->m_MaxSteerAngle;
    // With a maximum of 200 degrees, steer 0.5 asks for a turn of -100 and a target of -10; from
    // 90 the finger goes to 30, then to -10. Angles are not wrapped, so a target may lie more than
    // a full circle away and is still reached the right way round.
    const float target = downAngle_ + turn;
    const float step = std::clamp(target - angle_, -kMostPerFrame, kMostPerFrame);
    if (std::fabs(step) < 0.05f) return true;
    angle_ += step;
    input.TouchMove(finger_, OnRim(angle_));
    return true;
}

void WheelFinger::Release() {
    // Calling this with no finger down sends no touch and just clears the state.
    if (finger_ >= 0) engine::ScriptedInput::Install(engine::World::Current()).TouchUp(finger_);
    finger_ = -1;
    wheel_ = nullptr;
}
