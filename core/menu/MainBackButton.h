#pragma once
// The menus' back button: closes what is open first (a remembered panel set comes back, the top
// panel closes) and leaves for its scene only when nothing is open. Taps closer than its minimum
// interval of real time are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

class MainBackButton : public engine::Script {
public:
    engine::Ref<engine::Button> backButton;
    std::string backSceneName = "Cover";
    float clickMinInterval = 1.0f;
    float lastClickTime = -1.0f;
    bool checkifNeedItem = false;
    std::vector<engine::Ref<engine::GameObject>> conflitItems;

    static bool NeedBackButton(std::string_view backSceneName);
    // True when something was closed or a scene change started.
    static bool OnBackAction(engine::Component* sender, std::string_view backSceneName);

    void OnClick();
    void Reset();
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<MainBackButton>& t);

private:
    engine::Ref<engine::Button> bound_;
    int listener_ = 0;
};
