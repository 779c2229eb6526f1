#pragma once
// Keeps the screen awake while the game has focus and gives the system its own sleep setting back
// when the game pauses, loses focus or quits. The first one survives scene loads; later ones
// remove their objects.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class ScreenSleepManager : public engine::Script {
public:
    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;

    static ScreenSleepManager* instance() { return _instance.get(); }

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    static void Describe(engine::TypeBuilder<ScreenSleepManager>& t);

private:
    // Only the surviving instance answers application events.
    bool IsInstance() const { return _instance.get() == this; }
    static void LogEvent(const char* what);

    static inline engine::Ref<ScreenSleepManager> _instance;
};
