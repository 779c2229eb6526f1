/*
 * Rebuilds the show and hide lists from the mode buttons on each pass, then applies the hide list
 * before the show list. An unlocked button sends its unlocked items to the show list and its
 * locked items to the hide list; a locked button does the reverse.
 */
#include "levels/modes/ModeUnlockStateItems.h"

#include <algorithm>

#include "economy/unlock/UnlockTypePanel.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeSelectBaseButton.h"

void ModeUnlockStateItems::AddItem(Items& show, Items& hide, bool flag, const Items& items) {
    Items& into = flag ? show : hide;
    into.insert(into.end(), items.begin(), items.end());
}

void ModeUnlockStateItems::CullItems(Items& allItems, const Items& targetCullItems) {
    for (const auto& target : targetCullItems) {
        auto it = std::find(allItems.begin(), allItems.end(), target);
        if (it != allItems.end()) allItems.erase(it);
    }
}

void ModeUnlockStateItems::CheckShowItems() {
    showItems.clear();
    hideItems.clear();
    for (const auto& button : modeList) {
        if (!button) continue;
        const bool unlocked = button->isUnlock();
        AddItem(showItems, hideItems, unlocked, button->hasUnLockStateItems);
        AddItem(showItems, hideItems, !unlocked, button->lockStateItems);
    }
    // An object can land in both lists, for example when an unlocked and a locked button both name
    // it in hasUnLockStateItems. Show wins, and dropping it here keeps it from being switched off
    // and on again in every pass.
    std::erase_if(hideItems, [this](const engine::Ref<engine::GameObject>& item) {
        return std::find(showItems.begin(), showItems.end(), item) != showItems.end();
    });
    UnlockTypePanel::ToggleOjectActive(hideItems, false);
    UnlockTypePanel::ToggleOjectActive(showItems, true);
}

void ModeUnlockStateItems::Describe(engine::TypeBuilder<ModeUnlockStateItems>& t) {
    t.Base<engine::Script>();
    t.Field("modeList", &ModeUnlockStateItems::modeList);
    t.Method("CheckShowItems", &ModeUnlockStateItems::CheckShowItems);
}
