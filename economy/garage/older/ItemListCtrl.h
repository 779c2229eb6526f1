#pragma once
// A row of item buttons (paints, wheels or side rails), rebuilt from scratch from a list of items:
// one clone of the button template per item, 65 apart.
#include <memory>
#include <vector>

#include "core/records/Item.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class RectTransform;
}

class ItemListCtrl : public engine::Script {
public:
    engine::Ref<engine::RectTransform> plane;
    engine::Ref<engine::GameObject> copyobj;
    std::vector<engine::Ref<engine::GameObject>> list;

    void Start() override;
    void CreatList(const std::vector<std::shared_ptr<Item>>& datas);

    static void Describe(engine::TypeBuilder<ItemListCtrl>& t);
};
