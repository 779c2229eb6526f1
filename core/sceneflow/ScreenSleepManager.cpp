/*
 * Switches the screen's sleep time-out as the application gains or loses attention. Start claims
 * the static _instance, and the event handlers do nothing on an object that does not hold it. Both
 * setters are gated by their own flag, so a switched-off flag leaves the time-out as it was.
 */
#include "core/sceneflow/ScreenSleepManager.h"

#include <string>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson) engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
}

// The flag governs pause and focus loss as well as quitting, since all three handlers come through
// here.
void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) engine::Screen::sleepTimeout = engine::SleepTimeout::SystemSetting;
}

void ScreenSleepManager::Start() {
    if (_instance && !IsInstance()) {
        // A second object must leave before it claims _instance or touches the time-out.
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    SetScreenNeverSleep();
}

// The argument runs opposite to the focus one: true here means the game is stopping.
void ScreenSleepManager::OnApplicationPause(bool paused) {
    if (!IsInstance()) return;
    if (paused)
        SetScreenSleepWithSystemSetting();
    else
        SetScreenNeverSleep();
    // Logged after the switch, so the line shows the time-out now in force.
    LogEvent(paused ? "OnApplicationPause True" : "OnApplicationPause False");
}

void ScreenSleepManager::OnApplicationFocus(bool focused) {
    if (!IsInstance()) return;
    if (focused)
        SetScreenNeverSleep();
    else
        SetScreenSleepWithSystemSetting();
    LogEvent(focused ? "OnApplicationFocus True" : "OnApplicationFocus False");
}

void ScreenSleepManager::OnApplicationQuit() {
    if (!IsInstance()) return;
    SetScreenSleepWithSystemSetting();
    LogEvent("OnApplicationQuit");
}

void ScreenSleepManager::LogEvent(const char* what) {
    engine::Log(std::string(what) + " Sleep Time Out " + std::to_string(engine::Screen::sleepTimeout));
}

void ScreenSleepManager::Describe(engine::TypeBuilder<ScreenSleepManager>& t) {
    t.Base<engine::Script>();
    t.Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson);
    t.Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit);
    t.Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep);
    t.Method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
}
