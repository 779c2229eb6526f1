/*
 * At the start of each frame, turns the backend's device state into the keys, pointer, touches and
 * axes that the rest of the frame reads. BeginFrame saves the old state, polls, tracks touches,
 * lets a touch act as the mouse, and updates the axes last so they see the simulated mouse too.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

InputSystem::InputSystem(World& world) : world_(world) {
    // The hook captures this, so the destructor has to remove it.
    hookId_ = world_.AddHook(FramePhase::FrameStart, [this] { BeginFrame(); }, kHookOrder);
}

InputSystem::~InputSystem() { world_.RemoveHook(hookId_); }

InputSystem* InputSystem::Current() {
    World* w = World::TryCurrent();
    return w ? &w->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::SetBackend(std::unique_ptr<InputBackend> backend) { backend_ = std::move(backend); }

void InputSystem::BeginFrame() {
    // Saved before the poll; KeyDown and KeyUp compare the two sets.
    previousKeys_ = keys_;
    axes_.RememberOverrides(device_);
    Vector2 previousMouse = mousePosition_;
    // Scroll is an amount per frame, and a backend may add to it.
    device_.scrollDelta = {};
    if (backend_) backend_->Poll(device_);

    tracker_.Update(device_.fingers, Time::unscaledTime);
    touches_ = tracker_.touches();
    if (!Input::multiTouchEnabled && touches_.size() > 1) touches_.resize(1);

    // A copy, so a simulated Mouse0 never sticks in the device's own keys.
    keys_ = device_.keys;
    SimulateMouse();

    InputAxes::FrameInput in;
    in.keys = &keys_;
    in.previousKeys = &previousKeys_;
    in.mouseDelta = mousePosition_ - previousMouse;
    in.scrollDelta = device_.scrollDelta;
    in.deltaTime = Time::unscaledDeltaTime;
    axes_.Update(in);
}

void InputSystem::SimulateMouse() {
    // The device mouse moving always takes the pointer back.
    bool deviceMoved = device_.mousePosition.x != lastDeviceMouse_.x || device_.mousePosition.y != lastDeviceMouse_.y;
    lastDeviceMouse_ = device_.mousePosition;
    if (deviceMoved) mousePosition_ = device_.mousePosition;

    if (!Input::simulateMouseWithTouches || touches_.empty()) return;
    const Touch& first = touches_.front();
    mousePosition_ = first.position;
    // In the frame a touch ends the bit is left unset, which gives KeyUp its edge.
    if (first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled)
        keys_.set(static_cast<size_t>(KeyCode::Mouse0));
}

}  // namespace engine
