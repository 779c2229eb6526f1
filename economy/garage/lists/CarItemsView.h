#pragma once
// A cell of the garage's paint or wheel list: the paint's colour or the wheel's icon, and a lock
// while the item is not owned. A tap centres it; the garage then applies it, and a locked item
// opens the unlock popup (buy with coins or watch a video).
//
// Cells are recycled while the popup is open, so the cell remembers the item and kind it asked
// about; the popup's answers apply to that item, whatever the cell shows by then.
#include <memory>

#include "core/records/Item.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kits/listview/ListViewCell.h"

namespace engine {
class Image;
}
namespace ozm {
class Garage;
}

class CarItemsView : public kits::ListViewCell {
public:
    enum class ItemType { wheel = 0, paint = 1 };

    static constexpr const char* kPaintQuestion = "Do you wanna unlock this paint?";
    static constexpr const char* kWheelQuestion = "Do you wanna unlock this tyre?";
    static constexpr const char* kIconFolder = "Icon/";

    std::shared_ptr<Item> data;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::GameObject> lockObj;
    ItemType type = ItemType::paint;
    engine::Ref<ozm::Garage> garage;
    int number = 0;
    int _number = 0;

    void SetData(std::shared_ptr<Item> item);
    void RefreshCellView() override;
    void SetLock(bool isLock);
    void OnClick_Jump();
    void JumpOver();
    // Applies the shown item and, when it is locked, asks whether to unlock it.
    void OnClick();
    void ChangeData();
    void BuyYes();
    void WatchBuyOk();
    void GoShop();

    // The item and kind the last ChangeData applied (what the garage's handlers read).
    const std::shared_ptr<Item>& changedItem() const { return changed_; }
    ItemType changedType() const { return changedType_; }

    void OnDisable() override;

    static void Describe(engine::TypeBuilder<CarItemsView>& t);

private:
    void Apply(const std::shared_ptr<Item>& item, ItemType kind);
    void Unlocked();

    std::shared_ptr<Item> asked_;  // the item the open popup or dialog is about
    ItemType askedType_ = ItemType::paint;
    std::shared_ptr<Item> changed_;
    ItemType changedType_ = ItemType::paint;
};
