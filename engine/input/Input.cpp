/*
 * Static front end that forwards each query to the InputSystem returned by InputSystem::Current(),
 * looked up anew on every call. Without a current system, queries answer as an idle device would:
 * false, zero, no touches and gravity at rest. Named axes and buttons go on to the system's
 * InputAxes together with the device state, which carries the scripted overrides.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Read before any world exists (or after it is gone): an idle device.
const DeviceState& IdleDevice() {
    // A function-local static is built on first use, so it is ready however early the first caller
    // runs.
    static const DeviceState idle;
    return idle;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->KeyUp(key);
}
bool Input::anyKey() {
    InputSystem* s = InputSystem::Current();
    return s && s->AnyKey();
}
bool Input::anyKeyDown() {
    InputSystem* s = InputSystem::Current();
    return s && s->AnyKeyDown();
}

bool Input::GetMouseButton(int button) {
    KeyCode k = MouseButtonKey(button);
    // An index without a mouse button maps to None and reads false before any key lookup.
    return k != KeyCode::None && GetKey(k);
}
bool Input::GetMouseButtonDown(int button) {
    KeyCode k = MouseButtonKey(button);
    return k != KeyCode::None && GetKeyDown(k);
}
bool Input::GetMouseButtonUp(int button) {
    KeyCode k = MouseButtonKey(button);
    return k != KeyCode::None && GetKeyUp(k);
}
Vector3 Input::mousePosition() {
    InputSystem* s = InputSystem::Current();
    Vector2 p = s ? s->mousePosition() : Vector2{};
    return {p.x, p.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    InputSystem* s = InputSystem::Current();
    return s ? s->scrollDelta() : Vector2{};
}

const std::vector<Touch>& Input::touches() {
    // The function returns a reference, so the empty list must outlive the call.
    static const std::vector<Touch> none;
    InputSystem* s = InputSystem::Current();
    return s ? s->touches() : none;
}
int Input::touchCount() { return static_cast<int>(touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // With 2 touches the valid indices are 0 and 1; the size is cast to int so that a negative
    // index is compared as negative.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        LogError("Input::GetTouch: index " + std::to_string(index) + " out of range (" +
                 std::to_string(all.size()) + " touches)");
        return {};
    }
    return all[static_cast<size_t>(index)];
}

Vector3 Input::acceleration() {
    InputSystem* s = InputSystem::Current();
    // The idle value is (0, 0, -1), not zero, so tilt code sees a device lying flat.
    return s ? s->acceleration() : IdleDevice().acceleration;
}

float Input::GetAxis(std::string_view axisName) {
    InputSystem* s = InputSystem::Current();
    // The false asks for the smoothed value; GetAxisRaw passes true.
    return s ? s->axes().Axis(axisName, false, s->device()) : 0.0f;
}
float Input::GetAxisRaw(std::string_view axisName) {
    InputSystem* s = InputSystem::Current();
    return s ? s->axes().Axis(axisName, true, s->device()) : 0.0f;
}
bool Input::HasAxis(std::string_view axisName) {
    InputSystem* s = InputSystem::Current();
    // A name that exists only as a scripted axis override counts as well. Unlike GetAxis, asking
    // here does not log an unknown name.
    return s && (s->axes().HasAxis(axisName) || s->device().axisOverrides.count(axisName));
}
bool Input::GetButton(std::string_view buttonName) {
    InputSystem* s = InputSystem::Current();
    return s && s->axes().Button(buttonName, s->device());
}
bool Input::GetButtonDown(std::string_view buttonName) {
    InputSystem* s = InputSystem::Current();
    return s && s->axes().ButtonDown(buttonName, s->device());
}
bool Input::GetButtonUp(std::string_view buttonName) {
    InputSystem* s = InputSystem::Current();
    return s && s->axes().ButtonUp(buttonName, s->device());
}

}  // namespace engine
