#include "economy/unlock/UnlockTypePanel.h"

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* item, bool flag) {
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* items,
                                        bool flag) {
    if (!items) return;
    // A copy: activation can run code that edits the list.
    for (const auto& item : std::vector<engine::Ref<engine::GameObject>>(*items))
        ToggleOjectActive(item.get(), flag);
}

void UnlockTypePanel::ToggleOjectActive(bool flag, const std::vector<engine::GameObject*>& items) {
    std::vector<engine::Ref<engine::GameObject>> alive(items.begin(), items.end());
    ToggleOjectActive(&alive, flag);
}

void UnlockTypePanel::ToggleOjectActive(engine::Component* item, bool flag) {
    if (item) ToggleOjectActive(item->gameObject(), flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::Component>>& items, bool flag) {
    for (const auto& item : std::vector<engine::Ref<engine::Component>>(items))
        ToggleOjectActive(item.get(), flag);
}
