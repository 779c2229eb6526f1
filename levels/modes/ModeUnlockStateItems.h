#pragma once
// Keeps the "locked" and "unlocked" decorations of all mode buttons in step with their lock
// state, every frame; an object shown by one button and hidden by another stays shown.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class ModeSelectBaseButton;

class ModeUnlockStateItems : public engine::Script {
public:
    using Items = std::vector<engine::Ref<engine::GameObject>>;

    std::vector<engine::Ref<ModeSelectBaseButton>> modeList;
    Items showItems;
    Items hideItems;

    void CheckShowItems();
    static void AddItem(Items& show, Items& hide, bool flag, const Items& items);
    // Removes one occurrence of each object of targetCullItems from allItems.
    static void CullItems(Items& allItems, const Items& targetCullItems);

    void Start() override { CheckShowItems(); }
    void Update() override { CheckShowItems(); }

    static void Describe(engine::TypeBuilder<ModeUnlockStateItems>& t);
};
