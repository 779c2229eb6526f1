/*
 * Stores axes and buttons fed by code in the current world's VirtualInputRegistry. Without a
 * world, writes are dropped and reads give 0 or false. Setters and getters create a missing entry,
 * so merely reading a name makes it exist; the Exists and Unregister calls only look it up.
 * Presses and releases are stamped with the frame number, and their edges are read one frame
 * later.
 */
#include "engine/input/VirtualInput.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInputRegistry.h"

namespace engine {
namespace {

VirtualInputRegistry* Registry() {
    World* w = World::TryCurrent();
    return w ? &w->GetSystem<VirtualInputRegistry>() : nullptr;
}

float& AxisSlot(VirtualInputRegistry& r, std::string_view name) {
    auto it = r.axes.find(name);
    // The string key is built only when the name is new.
    if (it == r.axes.end()) it = r.axes.emplace(std::string(name), 0.0f).first;
    return it->second;
}

VirtualInputRegistry::Button& ButtonSlot(VirtualInputRegistry& r, std::string_view name) {
    auto it = r.buttons.find(name);
    if (it == r.buttons.end()) it = r.buttons.emplace(std::string(name), VirtualInputRegistry::Button{}).first;
    return it->second;
}

}  // namespace

void VirtualInput::SetAxis(std::string_view name, float value) {
    if (auto* r = Registry()) AxisSlot(*r, name) = value;
}

float VirtualInput::GetAxis(std::string_view name) {
    auto* r = Registry();
    return r ? AxisSlot(*r, name) : 0.0f;
}

bool VirtualInput::AxisExists(std::string_view name) {
    auto* r = Registry();
    return r && r->axes.count(name);
}

// A later read or write creates the axis again, starting from 0.
void VirtualInput::UnregisterAxis(std::string_view name) {
    if (auto* r = Registry())
        if (auto it = r->axes.find(name); it != r->axes.end()) r->axes.erase(it);
}

void VirtualInput::SetButtonDown(std::string_view name) {
    auto* r = Registry();
    if (!r) return;
    auto& b = ButtonSlot(*r, name);
    // Keeps the first pressedFrame; restamping on repeated calls would make GetButtonDown true
    // again.
    if (b.pressed) return;  // a second press without a release is the same press
    b.pressed = true;
    b.pressedFrame = Time::frameCount;
}

void VirtualInput::SetButtonUp(std::string_view name) {
    auto* r = Registry();
    if (!r) return;
    auto& b = ButtonSlot(*r, name);
    // pressedFrame stays, so a press and release within one frame still give both edges in the
    // next.
    b.pressed = false;
    b.releasedFrame = Time::frameCount;
}

bool VirtualInput::GetButton(std::string_view name) {
    auto* r = Registry();
    return r && ButtonSlot(*r, name).pressed;
}

bool VirtualInput::GetButtonDown(std::string_view name) {
    auto* r = Registry();
    // A press stamped in frame 10 reads true throughout frame 11 and no other, whichever order the
    // setter and the readers run in.
    return r && ButtonSlot(*r, name).pressedFrame == Time::frameCount - 1;
}

bool VirtualInput::GetButtonUp(std::string_view name) {
    auto* r = Registry();
    return r && ButtonSlot(*r, name).releasedFrame == Time::frameCount - 1;
}

bool VirtualInput::ButtonExists(std::string_view name) {
    auto* r = Registry();
    return r && r->buttons.count(name);
}

// The frame stamps go with the entry, so an edge not yet read is lost.
void VirtualInput::UnregisterButton(std::string_view name) {
    if (auto* r = Registry())
        if (auto it = r->buttons.find(name); it != r->buttons.end()) r->buttons.erase(it);
}

}  // namespace engine
