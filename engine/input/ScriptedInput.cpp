/*
 * Plays input from a timeline: the public methods queue closures under an absolute frame number,
 * and Poll runs those that are due on the DeviceState and then advances the frame counter.
 * Gestures such as Click and Drag are built from the simple actions at successive offsets. Finger
 * ids are reserved when a touch is queued, not when it plays, so a caller can use the id at once
 * to queue moves. A reservation stays open until TouchUp or CancelTouch closes it.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The point `fraction` of the way along the polyline, measured by length.
Vector2 PointAlong(const std::vector<Vector2>& path, float fraction) {
    // The path must not be empty; MouseDrag and Drag check that through ValidPath.
    if (path.size() == 1 || fraction <= 0.0f) return path.front();
    float total = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).magnitude();
    if (total <= 0.0f || fraction >= 1.0f) return path.back();
    float want = total * fraction;
    for (size_t i = 1; i < path.size(); ++i) {
        float len = (path[i] - path[i - 1]).magnitude();
        // For (0,0), (10,0), (10,30) at 0.5 the total is 40 and want is 20. The first segment uses
        // up 10, and the second gives 10/30 of its length: (10,10). Segments of length 0 are
        // skipped, which avoids a division by 0.
        if (want <= len && len > 0.0f) return path[i - 1] + (path[i] - path[i - 1]) * (want / len);
        want -= len;
    }
    // Reached when rounding leaves want a little beyond the last segment.
    return path.back();
}

std::vector<DeviceFinger>::iterator FindFinger(DeviceState& d, int id) {
    return std::find_if(d.fingers.begin(), d.fingers.end(), [id](const DeviceFinger& f) { return f.fingerId == id; });
}

bool ValidPath(const std::vector<Vector2>& path, int frames, const char* what) {
    // At least one frame is needed because the callers divide by frames.
    if (!path.empty() && frames >= 1) return true;
    LogError(std::string("ScriptedInput::") + what + ": needs a path and at least one frame; ignored");
    return false;
}

}  // namespace

ScriptedInput& ScriptedInput::Install(World& world) {
    InputSystem& input = world.GetSystem<InputSystem>();
    // With no backend the cast gives null and a new one is installed; a backend of another kind is
    // replaced. Keeping an existing one preserves its queued actions and the references handed out
    // earlier.
    if (auto* existing = dynamic_cast<ScriptedInput*>(input.backend())) return *existing;
    auto scripted = std::make_unique<ScriptedInput>();
    // Taken before the move; the object itself stays where it is, so the reference holds until
    // another backend is set.
    ScriptedInput& ref = *scripted;
    input.SetBackend(std::move(scripted));
    return ref;
}

ScriptedInput& ScriptedInput::Install() { return Install(World::Current()); }

// frame_ is the frame the next poll plays, so 0 means that poll. Negative offsets count as 0.
long ScriptedInput::FrameAfter(int afterFrames) const { return frame_ + std::max(0, afterFrames); }

// emplace puts an equal key after those already there, which keeps actions of one frame in call
// order.
void ScriptedInput::At(int afterFrames, Action action) { timeline_.emplace(FrameAfter(afterFrames), std::move(action)); }

void ScriptedInput::Poll(DeviceState& device) {
    // Fingers canceled last frame have been reported; now they are gone.
    std::erase_if(device.fingers, [](const DeviceFinger& f) { return f.canceled; });
    // upper_bound includes the actions stored under frame_ itself.
    auto end = timeline_.upper_bound(frame_);
    for (auto it = timeline_.begin(); it != end; ++it) it->second(device);
    // Played actions are removed, so idle() turns true once the last one has run.
    timeline_.erase(timeline_.begin(), end);
    ++frame_;
}

void ScriptedInput::SetKey(KeyCode key, bool held, int afterFrames) {
    // MouseButtonKey gives None for a bad index, so pressing button 5 queues nothing. Count would
    // lie outside the bitset.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    At(afterFrames, [key, held](DeviceState& d) { d.keys.set(static_cast<size_t>(key), held); });
}

void ScriptedInput::PressKey(KeyCode key, int afterFrames) { SetKey(key, true, afterFrames); }
void ScriptedInput::ReleaseKey(KeyCode key, int afterFrames) { SetKey(key, false, afterFrames); }
void ScriptedInput::TapKey(KeyCode key, int afterFrames) {
    SetKey(key, true, afterFrames);
    // Clamped before adding 1. With -3 the press lands on offset 0 and the release on 1; a plain
    // -3 + 1 would clamp to 0 too, and the key would never be seen held.
    SetKey(key, false, std::max(0, afterFrames) + 1);
}

void ScriptedInput::SetMousePosition(Vector2 position, int afterFrames) {
    At(afterFrames, [position](DeviceState& d) { d.mousePosition = position; });
}
void ScriptedInput::PressMouse(int button, int afterFrames) { SetKey(MouseButtonKey(button), true, afterFrames); }
void ScriptedInput::ReleaseMouse(int button, int afterFrames) { SetKey(MouseButtonKey(button), false, afterFrames); }

void ScriptedInput::Click(Vector2 position, int button, int afterFrames) {
    // Queued before the press, so the pointer is in place when the button goes down.
    SetMousePosition(position, afterFrames);
    PressMouse(button, afterFrames);
    ReleaseMouse(button, std::max(0, afterFrames) + 1);
}

void ScriptedInput::MouseDrag(const std::vector<Vector2>& path, int frames, int button, int afterFrames) {
    if (!ValidPath(path, frames, "MouseDrag")) return;
    // Clamped once so that every later offset counts from the same frame.
    int start = std::max(0, afterFrames);
    SetMousePosition(path.front(), start);
    PressMouse(button, start);
    // With frames = 4 and start = 0 the press is at 0, the moves at 1 to 4 with fractions 0.25 to
    // 1, and the release at 5.
    for (int i = 1; i <= frames; ++i)
        SetMousePosition(PointAlong(path, static_cast<float>(i) / static_cast<float>(frames)), start + i);
    ReleaseMouse(button, start + frames + 1);
}

void ScriptedInput::Scroll(Vector2 delta, int afterFrames) {
    // Adds, so several scrolls due in one frame sum up; InputSystem zeroes the delta before each
    // poll.
    At(afterFrames, [delta](DeviceState& d) { d.scrollDelta = d.scrollDelta + delta; });
}

int ScriptedInput::AllocateFinger(long from, long to) {
    // An open use counts as lasting forever, so it clashes with whatever starts after it.
    long last = to < 0 ? std::numeric_limits<long>::max() : to;
    for (int id = 0;; ++id) {
        bool clash = std::any_of(fingerUses_.begin(), fingerUses_.end(), [&](const FingerUse& u) {
            long uTo = u.to < 0 ? std::numeric_limits<long>::max() : u.to;
            // Both ends are inclusive. A use over frames 0 to 5 blocks a touch starting at 5 but
            // not one at 6. Reusing the id in the frame it lifts would hide the lift, and
            // TouchTracker would see one finger still down.
            return u.fingerId == id && u.from <= last && from <= uTo;
        });
        if (!clash) {
            // Uses that ended before now can never clash again.
            std::erase_if(fingerUses_, [&](const FingerUse& u) { return u.to >= 0 && u.to < frame_; });
            fingerUses_.push_back({id, from, to});
            return id;
        }
    }
}

void ScriptedInput::EndFingerUse(int fingerId, long frame) {
    // Two open uses of one id would overlap, so at most one matches. An unknown or already closed
    // id changes nothing.
    for (auto it = fingerUses_.rbegin(); it != fingerUses_.rend(); ++it)
        if (it->fingerId == fingerId && it->to < 0) {
            it->to = frame;
            return;
        }
}

int ScriptedInput::TouchDown(Vector2 position, int afterFrames) {
    // Reserved with an open end, as the frame of the lift is not known yet.
    int id = AllocateFinger(FrameAfter(afterFrames), -1);
    At(afterFrames, [id, position](DeviceState& d) {
        if (FindFinger(d, id) == d.fingers.end()) d.fingers.push_back({id, position, false});
    });
    return id;
}

void ScriptedInput::TouchMove(int fingerId, Vector2 position, int afterFrames) {
    At(afterFrames, [fingerId, position](DeviceState& d) {
        if (auto it = FindFinger(d, fingerId); it != d.fingers.end()) it->position = position;
    });
}

void ScriptedInput::TouchUp(int fingerId, int afterFrames) {
    // The reservation closes during this call, while the finger leaves only when the action plays.
    EndFingerUse(fingerId, FrameAfter(afterFrames));
    At(afterFrames, [fingerId](DeviceState& d) {
        if (auto it = FindFinger(d, fingerId); it != d.fingers.end()) d.fingers.erase(it);
    });
}

void ScriptedInput::CancelTouch(int fingerId, int afterFrames) {
    // Reported Canceled in that frame and dropped at the next poll.
    EndFingerUse(fingerId, FrameAfter(afterFrames) + 1);
    // Flagged instead of erased, because TouchTracker reports a finger that vanishes as Ended.
    At(afterFrames, [fingerId](DeviceState& d) {
        if (auto it = FindFinger(d, fingerId); it != d.fingers.end()) it->canceled = true;
    });
}

int ScriptedInput::Tap(Vector2 position, int afterFrames) {
    int start = std::max(0, afterFrames);
    int id = TouchDown(position, start);
    TouchUp(id, start + 1);
    return id;
}

int ScriptedInput::Drag(const std::vector<Vector2>& path, int frames, int afterFrames) {
    // Real ids start at 0, so -1 matches no finger in later calls.
    if (!ValidPath(path, frames, "Drag")) return -1;
    int start = std::max(0, afterFrames);
    int id = TouchDown(path.front(), start);
    for (int i = 1; i <= frames; ++i)
        TouchMove(id, PointAlong(path, static_cast<float>(i) / static_cast<float>(frames)), start + i);
    TouchUp(id, start + frames + 1);
    return id;
}

void ScriptedInput::SetAxis(const std::string& name, float value, int afterFrames) {
    At(afterFrames, [name, value](DeviceState& d) { d.axisOverrides[name] = value; });
}
void ScriptedInput::ClearAxis(const std::string& name, int afterFrames) {
    At(afterFrames, [name](DeviceState& d) { d.axisOverrides.erase(name); });
}
void ScriptedInput::SetButton(const std::string& name, bool held, int afterFrames) {
    // false is stored as a forced released state; it does not remove the override.
    At(afterFrames, [name, held](DeviceState& d) { d.buttonOverrides[name] = held; });
}
void ScriptedInput::SetAcceleration(Vector3 acceleration, int afterFrames) {
    At(afterFrames, [acceleration](DeviceState& d) { d.acceleration = acceleration; });
}

}  // namespace engine
