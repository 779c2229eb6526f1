/*
 * Builds the list of steps that MenuDriver walks, each with a scene, a button path and a condition
 * that tells when the tap has had its effect. The conditions are small functions that read the
 * live scene whenever the driver asks.
 */
#include "tools/autopilot/MenuRoad.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/selection/LevelAndScenePanelControl.h"

namespace {

// Gives 900 s in place of the default 60. The step's clock starts when the step before is done, so
// it covers loading and the whole drive before Next can be tapped.
constexpr float kLevelTime = 15 * 60.0f;  // seconds a level may take before the run gives up

// The name is captured by value: the driver calls the function long after this call has returned.
std::function<bool()> SceneIs(std::string scene) {
    return [scene] { return engine::SceneManager::GetActiveScene().name == scene; };
}

std::function<bool()> Shows(std::string path) {
    return [path] { return engine::GameObject::Find(path) != nullptr; };
}

// False while there is no panel instance yet, so the driver simply keeps waiting.
bool LevelPanelOpen() {
    LevelAndScenePanelControl* panel = LevelAndScenePanelControl::instance();
    return panel && panel->isShow;
}

}  // namespace

// The order matters, as each step starts on the screen the one before leaves. "career mode" has an
// empty condition and is done once its click lands. "first map" relies on the driver's repeat: the
// first tap leaves the panel closed, so a second follows.
std::vector<MenuDriver::Step> MenuRoad::FirstSession() {
    const std::string winNext = "HUD/WinLayer/Win/WinOverButton/Next";
    const std::string modePanel = "Canvas/ModeSelectPanel(Clone)/Body/";
    return {
        {"career", "Cover", "Canvas/Menu/Career", SceneIs("ingame")},
        {"next after the first level", "ingame", winNext, SceneIs("Garage"), kLevelTime},
        {"garage play", "Garage", "Canvas/Play", Shows(modePanel + "Play")},
        {"career mode", "Garage", modePanel + "Career", {}},
        {"play the mode", "Garage", modePanel + "Play", SceneIs("SceneSelect")},
        // The first tap chooses a map; a tap on the chosen map opens its levels.
        {"first map", "SceneSelect", "Canvas/Maps/MapButton_0", LevelPanelOpen},
        {"play the chosen level", "SceneSelect", "Canvas/LevelPanel/TaskPanel/Play", SceneIs("ingame")},
        {"next after the second level", "ingame", winNext, SceneIs("Garage"), kLevelTime},
        {"back key", "Garage", "", Shows("ExitGame")},
        {"leave the game", "Garage", "ExitGame/Body/Yes", [] { return engine::Application::quitRequested(); }},
    };
}
