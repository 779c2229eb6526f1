#pragma once
// The developer menu: one button per test scene, each loading its scene directly. No player
// screen leads here; it opens with `--scene DebugMenu`.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class DebugMenu : public engine::Script {
public:
    static constexpr const char* kSceneName = "DebugMenu";

    std::vector<std::string> sceneNames;
    engine::Ref<engine::Button> buttonTemplate;  // kept inactive; copied once per scene
    engine::Ref<engine::Transform> buttonRoot;
    std::vector<engine::Ref<engine::Button>> sceneButtons;

    void Start() override;
    // Loads a listed scene; any other name is refused, so the menu cannot be bent into a loader
    // of the game's own scenes by a stray binding.
    void Open(std::string sceneName);

    static void Describe(engine::TypeBuilder<DebugMenu>& t);
};

// The way back to the menu from every test scene.
class DebugMenuLink : public engine::Script {
public:
    void OpenMenu();
    static void Describe(engine::TypeBuilder<DebugMenuLink>& t);
};
