/*
 * Reads the virtual axes each frame and sets the lamps directly from them, keeping no lamp state
 * between frames. The beeper's state is kept in isBackPlaying, which is handed to the shared
 * helper together with pedal and speed.
 */
#include "vehicles/cab/CarLightsCtrl.h"

#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/cab/ReverseBeeper.h"

namespace {
void SetAll(std::vector<engine::Ref<engine::GameObject>>& lamps, bool on) {
    for (auto& lamp : lamps)
        if (lamp) lamp->SetActive(on);
}
}  // namespace

void CarLightsCtrl::Update() {
    using engine::VirtualInput;
    float steer = VirtualInput::GetAxis("Horizontal");
    float pedal = VirtualInput::GetAxis("Vertical");
    // The steering signs exclude each other, so both sides are never lit together, and at zero
    // steering or zero pedal both are dark.
    SetAll(rightLight, steer > 0.0f && pedal != 0.0f);
    SetAll(leftLight, steer < 0.0f && pedal != 0.0f);
    SetAll(breakLight, VirtualInput::GetButton("Jump"));

    float forward = 0.0f;
    // Velocity is turned into the vehicle's own axes, so z is negative when backing up whichever
    // way it faces. Without a rigidbody it stays 0.
    if (auto* body = GetComponent<engine::Rigidbody>())
        forward = transform()->InverseTransformDirection(body->velocity()).z;
    UpdateReverseBeeper(*this, isBackPlaying, pedal, forward);
}

void CarLightsCtrl::PlayBackSound() {
    PlayReverseBeep(*transform());
}

void CarLightsCtrl::Describe(engine::TypeBuilder<CarLightsCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("leftLight", &CarLightsCtrl::leftLight);
    t.Field("rightLight", &CarLightsCtrl::rightLight);
    t.Field("breakLight", &CarLightsCtrl::breakLight);
    t.Method("PlayBackSound", &CarLightsCtrl::PlayBackSound);
}
