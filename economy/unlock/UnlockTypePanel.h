#pragma once
// The unlock panel's shared helpers. ToggleOjectActive switches objects to a wanted state only
// where their own state differs, so callers can run it every frame without re-activating (and
// re-waking) what is already right; missing objects and lists are skipped.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class UnlockTypePanel : public engine::Script {
public:
    static void ToggleOjectActive(engine::GameObject* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* items, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
        ToggleOjectActive(&items, flag);
    }
    static void ToggleOjectActive(bool flag, const std::vector<engine::GameObject*>& items);
    static void ToggleOjectActive(engine::Component* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::Component>>& items, bool flag);
};
