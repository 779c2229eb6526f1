/*
 * Builds one button per entry of sceneNames when the page starts, and routes each click through
 * Open, which checks the name again before SceneLoading takes over. DebugMenuLink goes the other
 * way and loads the menu scene by its constant name, so that name need not be listed in
 * sceneNames.
 */
#include "tools/testscenes/DebugMenu.h"

#include <algorithm>

#include "core/sceneflow/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

void DebugMenu::Start() {
    if (!buttonTemplate) return;
    buttonTemplate->gameObject()->SetActive(false);
    // Without a buttonRoot the copies go beside the template, under its own parent.
    engine::Transform* root = buttonRoot ? buttonRoot.get() : buttonTemplate->transform()->parent();
    engine::Ref<DebugMenu> self(this);
    for (const std::string& name : sceneNames) {
        engine::Button* button = engine::Instantiate(buttonTemplate.get(), root);
        if (!button) continue;
        button->gameObject()->name = name;
        button->gameObject()->SetActive(true);
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) label->text = name;
        // The name is captured by value because the loop reference ends with this pass; the Ref is
        // tested on click in case the menu is gone by then.
        button->onClick.AddListener([self, name] { if (self) self->Open(name); });
        sceneButtons.emplace_back(button);
    }
}

void DebugMenu::Open(std::string sceneName) {
    // The match is exact, including case.
    if (std::find(sceneNames.begin(), sceneNames.end(), sceneName) == sceneNames.end()) {
        engine::LogError("DebugMenu: " + sceneName + " is not a test scene of this menu", this);
        return;
    }
    SceneLoading::LoadLevel(sceneName);
}

void DebugMenu::Describe(engine::TypeBuilder<DebugMenu>& t) {
    t.Base<engine::Script>();
    t.Field("sceneNames", &DebugMenu::sceneNames);
    t.Field("buttonTemplate", &DebugMenu::buttonTemplate);
    t.Field("buttonRoot", &DebugMenu::buttonRoot);
    t.Method("Open", &DebugMenu::Open);
}

void DebugMenuLink::OpenMenu() { SceneLoading::LoadLevel(DebugMenu::kSceneName); }

void DebugMenuLink::Describe(engine::TypeBuilder<DebugMenuLink>& t) {
    t.Base<engine::Script>();
    t.Method("OpenMenu", &DebugMenuLink::OpenMenu);
}
