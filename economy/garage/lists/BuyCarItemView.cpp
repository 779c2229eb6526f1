/*
 * Fills a recycled cell from its car and turns a tap into a scroll followed by a call to the
 * garage. SetData stores the car and redraws; OnClick starts the scroll, and JumpOver runs from
 * its callback.
 */
#include "economy/garage/lists/BuyCarItemView.h"

#include <string>

#include "economy/garage/Garage.h"
#include "economy/garage/lists/CellTap.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"

void BuyCarItemView::SetData(std::shared_ptr<Car> car) {
    data = std::move(car);
    RefreshCellView();
}

void BuyCarItemView::SetLock(bool isLock) {
    if (lockObj && lockObj->activeSelf() != isLock) lockObj->SetActive(isLock);
}

void BuyCarItemView::RefreshCellView() {
    if (!data) return;
    SetLock(!data->isunlcok);
    if (view) {
        // Icon names count from 1 while car numbers count from 0: car 0 loads "Icon/CarIcons/1".
        view->sprite = engine::Resources::Load<engine::Sprite>(kIconFolder + std::to_string(data->number + 1));
        view->SetNativeSize();
    }
    if (giftImage) {
        const std::shared_ptr<UnlockType> kind = data->unlockType.get();
        const bool gift = UnlockTypePanel::GiftUnlockAvailable(kind ? kind->Key() : std::string());
        if (giftImage->activeSelf() != gift) giftImage->SetActive(gift);
    }
}

void BuyCarItemView::OnClick() {
    // Kept apart because the list may refill this cell during the scroll and change number;
    // JumpOver must report the car that was tapped.
    _number = number;
    engine::Ref<BuyCarItemView> self(this);
    // With no list or an empty one the callback is dropped, so the garage hears nothing.
    CenterTappedCell(*this, [self] {
        if (self) self->JumpOver();
    });
}

void BuyCarItemView::JumpOver() {
    if (garage) garage->BuyCarDragEnd(_number);
}

void BuyCarItemView::Describe(engine::TypeBuilder<BuyCarItemView>& t) {
    t.Base<kits::ListViewCell>();
    t.Field("view", &BuyCarItemView::view);
    t.Field("lockObj", &BuyCarItemView::lockObj);
    t.Field("giftImage", &BuyCarItemView::giftImage);
    t.Field("garage", &BuyCarItemView::garage);
    t.Field("number", &BuyCarItemView::number);
    t.Method("OnClick", &BuyCarItemView::OnClick);
    t.Method("JumpOver", &BuyCarItemView::JumpOver);
}
