/*
 * Shows a car's lock, passes a tap on to the garage and keeps the chosen mark on one button at a
 * time. The buttons don't know each other: a tapped one posts "SetUnChoosed", and those that
 * registered in Start clear their marks.
 */
#include "economy/garage/older/CarPreviewButton.h"

#include "core/sound/SoundSetting.h"
#include "economy/garage/Garage.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "kits/notify/NotificationCenter.h"
#include "ui/anim/UnlockAnimate.h"

void CarPreviewButton::Start() { kits::NotificationCenter::DefaultCenter().AddObserver(this, "SetUnChoosed"); }

void CarPreviewButton::OnDestroy() { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }

void CarPreviewButton::LoadData(std::shared_ptr<Car> car) {
    data = std::move(car);
    // No car means no lock, rather than a locked look.
    const bool locked = data && !data->isunlcok;
    if (lockObj && lockObj->activeSelf() != locked) lockObj->SetActive(locked);
}

void CarPreviewButton::OnClick() {
    SetChoosed();
    SoundSetting::PlaySound("Menu_Click01");
    // Read before the garage handles the tap, so the shake below depends on the state the player
    // tapped on.
    const bool locked = data && !data->isunlcok;
    if (garage) {
        garage->BuyCarDragEnd(number);
    }
    if (locked)
        if (auto* pop = engine::FindObjectOfType<UnlockAnimate>()) pop->shake();
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "SetUnChoosed");
    // The notification reaches this button as well, so its mark is set again afterwards; with the
    // post last, no button would stay marked.
    SetChoosed();
}

void CarPreviewButton::SetChoosed() {
    if (choosedImage) choosedImage->SetEnabled(true);
}

void CarPreviewButton::SetUnChoosed() {
    if (choosedImage) choosedImage->SetEnabled(false);
}

void CarPreviewButton::Describe(engine::TypeBuilder<CarPreviewButton>& t) {
    t.Base<engine::Script>();
    t.Field("carView", &CarPreviewButton::carView);
    t.Field("lockObj", &CarPreviewButton::lockObj);
    t.Field("clickButton", &CarPreviewButton::clickButton);
    t.Field("garage", &CarPreviewButton::garage);
    t.Field("number", &CarPreviewButton::number);
    t.Field("choosedImage", &CarPreviewButton::choosedImage);
    t.Method("OnClick", &CarPreviewButton::OnClick);
    t.Method("SetChoosed", &CarPreviewButton::SetChoosed);
    t.Method("SetUnChoosed", &CarPreviewButton::SetUnChoosed);
    t.Method("LoadIcon", &CarPreviewButton::LoadIcon);
}
