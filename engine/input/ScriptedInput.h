#pragma once
// A backend that plays input written by a test or by --autoplay. Every action takes effect at the
// start of the next frame, or `afterFrames` frames after that; actions due in the same frame run
// in the order they were given.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputBackend.h"

namespace engine {

class World;

class ScriptedInput final : public InputBackend {
public:
    // Makes a scripted backend the world's input (keeping one that is already installed).
    static ScriptedInput& Install(World& world);
    static ScriptedInput& Install();  // the current world

    void PressKey(KeyCode key, int afterFrames = 0);
    void ReleaseKey(KeyCode key, int afterFrames = 0);
    void TapKey(KeyCode key, int afterFrames = 0);  // held for exactly one frame
    void PressBack(int afterFrames = 0) { TapKey(KeyCode::Escape, afterFrames); }

    void SetMousePosition(Vector2 position, int afterFrames = 0);
    void PressMouse(int button = 0, int afterFrames = 0);
    void ReleaseMouse(int button = 0, int afterFrames = 0);
    // Moves there and holds the button for one frame.
    void Click(Vector2 position, int button = 0, int afterFrames = 0);
    // Presses at path[0], moves along the path over `frames` frames, releases the frame after.
    void MouseDrag(const std::vector<Vector2>& path, int frames, int button = 0, int afterFrames = 0);
    void Scroll(Vector2 delta, int afterFrames = 0);

    // Touches return the finger id they will use (the lowest one free over their lifetime).
    int TouchDown(Vector2 position, int afterFrames = 0);
    void TouchMove(int fingerId, Vector2 position, int afterFrames = 0);
    void TouchUp(int fingerId, int afterFrames = 0);
    void CancelTouch(int fingerId, int afterFrames = 0);
    // Began at the point, Ended the frame after.
    int Tap(Vector2 position, int afterFrames = 0);
    // Began at path[0], Moved along the path (by length) over `frames` frames, Ended after that.
    int Drag(const std::vector<Vector2>& path, int frames, int afterFrames = 0);

    // Forced axis and button values, held until cleared.
    void SetAxis(const std::string& name, float value, int afterFrames = 0);
    void ClearAxis(const std::string& name, int afterFrames = 0);
    void SetButton(const std::string& name, bool held, int afterFrames = 0);
    void SetAcceleration(Vector3 acceleration, int afterFrames = 0);

    bool idle() const { return timeline_.empty(); }
    long framesPlayed() const { return frame_; }

    void Poll(DeviceState& device) override;

private:
    using Action = std::function<void(DeviceState&)>;
    void At(int afterFrames, Action action);
    long FrameAfter(int afterFrames) const;
    // Picks the lowest finger id free over frames [from, to] (to < 0: until TouchUp says).
    int AllocateFinger(long from, long to);
    void EndFingerUse(int fingerId, long frame);
    void SetKey(KeyCode key, bool held, int afterFrames);

    struct FingerUse {
        int fingerId;
        long from;
        long to;  // -1 while open
    };
    std::multimap<long, Action> timeline_;
    std::vector<FingerUse> fingerUses_;
    long frame_ = 0;  // the frame the next poll plays
};

}  // namespace engine
