#pragma once
// The world's input: polls the backend at the start of every frame and keeps this frame's keys,
// mouse, touches, accelerometer and axes for Input to read. Without a backend the device stays
// idle (headless runs); the window build installs its SDL backend, tests a ScriptedInput.
#include <bitset>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/DeviceState.h"
#include "engine/input/InputAxes.h"
#include "engine/input/InputBackend.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class World;

class InputSystem {
public:
    // Input is read before anything else at the start of the frame.
    static constexpr int kHookOrder = -1000;

    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current world's system (made on first use); null when there is no world.
    static InputSystem* Current();

    void SetBackend(std::unique_ptr<InputBackend> backend);
    InputBackend* backend() const { return backend_.get(); }

    InputAxes& axes() { return axes_; }
    const DeviceState& device() const { return device_; }

    // Runs once per frame (the FrameStart hook); tests may call it to read a frame by hand.
    void BeginFrame();

    bool Key(KeyCode key) const { return Test(keys_, key); }
    bool KeyDown(KeyCode key) const { return Test(keys_, key) && !Test(previousKeys_, key); }
    bool KeyUp(KeyCode key) const { return !Test(keys_, key) && Test(previousKeys_, key); }
    bool AnyKey() const { return keys_.any(); }
    bool AnyKeyDown() const { return (keys_ & ~previousKeys_).any(); }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 scrollDelta() const { return device_.scrollDelta; }
    const std::vector<Touch>& touches() const { return touches_; }
    Vector3 acceleration() const { return device_.acceleration; }

private:
    static bool Test(const std::bitset<kKeyCodeCount>& keys, KeyCode k) {
        int i = static_cast<int>(k);
        return i > 0 && i < kKeyCodeCount && keys.test(static_cast<size_t>(i));
    }
    void SimulateMouse();

    World& world_;
    int hookId_ = 0;
    std::unique_ptr<InputBackend> backend_;
    DeviceState device_;
    InputAxes axes_;
    TouchTracker tracker_;
    std::vector<Touch> touches_;
    std::bitset<kKeyCodeCount> keys_;
    std::bitset<kKeyCodeCount> previousKeys_;
    Vector2 mousePosition_;
    Vector2 lastDeviceMouse_;
};

}  // namespace engine
