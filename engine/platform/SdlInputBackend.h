#pragma once
// Device input from SDL: keys, mouse buttons, position and wheel, touch fingers with their ids,
// and, on a device that has shown no touch, the left mouse button standing in for finger 0, so
// every touch control works with a mouse. Escape (and the Android back key) is the back key.
// Polling also handles the window's own events: closing asks the game to quit, resizing updates
// the screen size, F12 saves a screenshot in the data folder.
#include <bitset>
#include <cstdint>
#include <map>

#include "engine/input/InputBackend.h"

namespace engine {

class SdlWindow;

class SdlInputBackend final : public InputBackend {
public:
    // Without a window (tests feeding SDL events), points are pixels and resizes are ignored.
    explicit SdlInputBackend(SdlWindow* window) : window_(window) {}
    void Poll(DeviceState& device) override;

private:
    Vector2 ToScreen(float windowX, float windowY) const;
    int FingerSlot(std::int64_t sdlFinger);
    void SetMouseFinger(DeviceState& device);
    // A press and release inside one poll (a quick click) still holds for one frame.
    void Press(DeviceState& device, KeyCode key);
    void Release(DeviceState& device, KeyCode key);

    SdlWindow* window_;
    std::map<std::int64_t, int> fingerIds_;  // SDL finger id -> the engine's small id
    bool touchSeen_ = false;
    bool mouseFingerDown_ = false;
    bool mouseFingerUpLater_ = false;
    std::bitset<kKeyCodeCount> pressedThisPoll_;
    std::bitset<kKeyCodeCount> releaseLater_;
};

}  // namespace engine
