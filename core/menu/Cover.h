#pragma once
// The title menu: career, garage, free ride (its unlock offer while locked), settings with the
// sound and music switches, and help. The first career tap on a fresh install starts the
// current level at once; later ones open the garage.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Toggle;
}

class Cover : public engine::Script {
public:
    static constexpr const char* kFirstEnterGameKey = "isFirstEnterGame";
    static constexpr const char* kFirstTimeKey = "FristTime";

    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    bool isSettingOpen = false;
    engine::Ref<engine::GameObject> LockFreemodeImage;
    engine::Ref<engine::GameObject> nomalFreemodeImage;

    void OnSound(bool isOn);
    void OnMusic(bool isOn);
    void OnProMode();
    void OnGrage();
    void OnFreeMode();
    void HideFreePanel();
    void OnSetting();
    void OnCloseSetting();
    void OnHelp();
    void OnPlayer();

    void Start() override;

    static void Describe(engine::TypeBuilder<Cover>& t);

private:
    void ShowFreeModeLook();
};
