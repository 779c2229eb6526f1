/*
 * Clones a hidden button template under plane for each item and keeps the clones in list, so that
 * the next call can destroy them.
 */
#include "economy/garage/older/ItemListCtrl.h"

#include "economy/garage/older/ItemBuyButton.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/RectTransform.h"

void ItemListCtrl::Start() {
    // The template itself must not show up as an extra button in the row.
    if (copyobj && copyobj->activeSelf()) copyobj->SetActive(false);
}

void ItemListCtrl::CreatList(const std::vector<std::shared_ptr<Item>>& datas) {
    // A clone may already have been destroyed elsewhere, so each Ref is tested first.
    for (auto& item : list)
        if (item) engine::Destroy(item.get());
    list.clear();
    if (!plane || !copyobj) return;
    plane->SetSizeDelta({static_cast<float>(datas.size()) * 100.0f, 100.0f});
    for (size_t i = 0; i < datas.size(); ++i) {
        engine::GameObject* button = engine::Instantiate(copyobj.get(), plane.get(), false);
        if (!button) continue;
        button->transform()->SetLocalScale({1, 1, 1});
        // Start switches the template off and a clone copies that state, so it has to be switched
        // on.
        button->SetActive(true);
        // Four items sit at x = 40, 105, 170 and 235.
        if (auto* rect = button->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({static_cast<float>(i) * 65.0f + 40.0f, 0.0f});
        if (auto* item = button->GetComponent<ItemBuyButton>()) item->LoadData(datas[i]);
        list.emplace_back(button);
    }
}

void ItemListCtrl::Describe(engine::TypeBuilder<ItemListCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("plane", &ItemListCtrl::plane);
    t.Field("copyobj", &ItemListCtrl::copyobj);
}
