#include "engine/platform/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/SdlKeyMap.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

// This is also the first id FingerSlot hands out. The two don't clash, because the mouse finger is
// removed before the first touch gets its slot.
constexpr int kMouseFinger = 0;

void SaveScreenshot() {
    char name[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(name, sizeof name, "Screenshots/parkway-%Y%m%d-%H%M%S.png", &local);
    if (ScreenCapture::CaptureScreenshot(name)) Log(std::string("Screenshot saved as ") + (Application::persistentDataPath() / name).string());
}

void SetKey(DeviceState& device, KeyCode key, bool held) {
    if (key == KeyCode::None) return;
    device.keys.set(static_cast<size_t>(key), held);
}

}  // namespace

// Window y runs down from the top and screen y up from the bottom, hence the flip after scaling to
// pixels. At height 720 and scale 1, window y 20 becomes 720 - 1 - 20 = 699.
Vector2 SdlInputBackend::ToScreen(float windowX, float windowY) const {
    const float scale = window_ ? window_->pixelScale() : 1.0f;
    return {windowX * scale, static_cast<float>(Screen::height) - 1.0f - windowY * scale};
}

// Gives a known finger its existing id and a new one the lowest free id: with 0 and 2 in use, the
// next finger gets 1.
int SdlInputBackend::FingerSlot(std::int64_t sdlFinger) {
    auto it = fingerIds_.find(sdlFinger);
    if (it != fingerIds_.end()) return it->second;
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [key, value] : fingerIds_) taken = taken || value == id;
        // Leaving here skips the loop's ++id, so id is still the free one.
        if (!taken) break;
    }
    fingerIds_[sdlFinger] = id;
    return id;
}

// Makes the finger list agree with mouseFingerDown_: adds the finger, moves it to the mouse, or
// removes it. Calling it again with nothing changed has no effect.
void SdlInputBackend::SetMouseFinger(DeviceState& device) {
    auto finger = std::find_if(device.fingers.begin(), device.fingers.end(),
                               [](const DeviceFinger& f) { return f.fingerId == kMouseFinger; });
    if (mouseFingerDown_) {
        if (finger == device.fingers.end()) device.fingers.push_back({kMouseFinger, device.mousePosition, false});
        else finger->position = device.mousePosition;
    } else if (finger != device.fingers.end()) {
        device.fingers.erase(finger);
    }
}

void SdlInputBackend::Press(DeviceState& device, KeyCode key) {
    if (key == KeyCode::None) return;
    SetKey(device, key, true);
    pressedThisPoll_.set(static_cast<size_t>(key));
    // A new press cancels a release put off earlier in the same poll, so down, up, down ends with
    // the key held.
    releaseLater_.reset(static_cast<size_t>(key));
}

void SdlInputBackend::Release(DeviceState& device, KeyCode key) {
    if (key == KeyCode::None) return;
    // A key that went down in this poll stays set until the next one, otherwise the caller would
    // never see it held. A key held since an earlier poll is released at once.
    if (pressedThisPoll_.test(static_cast<size_t>(key)))
        releaseLater_.set(static_cast<size_t>(key));
    else
        SetKey(device, key, false);
}

void SdlInputBackend::Poll(DeviceState& device) {
    // Done before any event is read, so that it can't wipe out a fresh press of the same key.
    device.keys &= ~releaseLater_;
    releaseLater_.reset();
    pressedThisPoll_.reset();
    if (mouseFingerUpLater_) mouseFingerDown_ = mouseFingerUpLater_ = false;
    // Taken after the put-off lift, so it tells a finger already down before this poll from one
    // pressed during it.
    const bool fingerWasDown = mouseFingerDown_;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
                    if (window_) window_->UpdateScreenSize();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A repeat would count as a press in this poll and so hold back a release that
                // follows it.
                if (event.key.repeat) break;
                const bool down = event.type == SDL_KEYDOWN;
                const KeyCode key = KeyFromSdl(event.key.keysym.sym);
                if (down)
                    Press(device, key);
                else
                    Release(device, key);
                if (down && key == KeyCode::F12) SaveScreenshot();
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // touches report themselves
                device.mousePosition = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                device.mousePosition = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                // Other buttons map to -1: they update the position but set no key.
                const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                                   : event.button.button == SDL_BUTTON_RIGHT ? 1
                                   : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                              : -1;
                if (button >= 0) {
                    if (down)
                        Press(device, MouseButtonKey(button));
                    else
                        Release(device, MouseButtonKey(button));
                }
                // The finger follows the same rule as Press and Release: if it went down in this
                // poll, it lifts on the next.
                if (button == 0 && !touchSeen_) {
                    if (down) {
                        mouseFingerDown_ = true;
                        mouseFingerUpLater_ = false;
                    } else if (mouseFingerDown_ && !fingerWasDown) {
                        mouseFingerUpLater_ = true;  // pressed in this poll: lifts on the next
                    } else {
                        mouseFingerDown_ = false;
                    }
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                // Added, not assigned, so several wheel events in one poll sum up.
                device.scrollDelta += Vector2(event.wheel.preciseX, event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!touchSeen_) {
                    // A real touch screen: the mouse stops pretending to be a finger.
                    touchSeen_ = true;
                    mouseFingerDown_ = false;
                    SetMouseFinger(device);
                    fingerIds_.clear();
                }
                const int id = FingerSlot(event.tfinger.fingerId);
                // SDL reports touches as fractions from the top left: y 0.25 on a 720-pixel screen
                // is 0.75 * 720 = 540 from the bottom.
                const Vector2 at(event.tfinger.x * static_cast<float>(Screen::width),
                                 (1.0f - event.tfinger.y) * static_cast<float>(Screen::height));
                auto finger = std::find_if(device.fingers.begin(), device.fingers.end(),
                                           [&](const DeviceFinger& f) { return f.fingerId == id; });
                if (event.type == SDL_FINGERUP) {
                    if (finger != device.fingers.end()) device.fingers.erase(finger);
                    // Frees the small id for the next finger that lands.
                    fingerIds_.erase(event.tfinger.fingerId);
                } else if (finger == device.fingers.end()) {
                    device.fingers.push_back({id, at, false});
                } else {
                    finger->position = at;
                }
                break;
            }
            default:
                break;
        }
    }
    // Runs once the queue is empty, so the finger gets the last mouse position of this poll.
    if (!touchSeen_) SetMouseFinger(device);
}

}  // namespace engine
