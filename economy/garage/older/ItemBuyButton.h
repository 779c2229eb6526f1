#pragma once
// One button of an item row: the item's look, a lock and a price while it is not owned. An owned
// item goes on the car at a tap; a locked one asks to be unlocked first (coins or a video), and the
// answer unlocks the item the question was about.
#include <memory>

#include "core/records/Item.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemBuyButton : public engine::Script {
public:
    enum class ItemType { wheel = 0, paint = 1, board = 2 };

    static constexpr const char* kIconFolder = "Icon/";

    engine::Ref<engine::Image> paintColor;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Image> carlock;
    engine::Ref<engine::Text> needmoney;
    std::shared_ptr<Item> data;
    ItemType type = ItemType::paint;

    void LoadData(std::shared_ptr<Item> ndata);
    void SetUnLock();
    void SetLock();
    void OnClick();
    void ChangeData();
    void BuyYes();
    void WatchBuyOk();
    void GoShop();

    static void Describe(engine::TypeBuilder<ItemBuyButton>& t);

private:
    void Unlocked();

    std::shared_ptr<Item> asked_;  // the item the open question is about
};
