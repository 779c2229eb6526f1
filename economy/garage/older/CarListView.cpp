/*
 * Builds one preview button per car and keeps the garage in step with the page the strip is
 * dragged to. OnCreate settles the list of cars first, because the buttons and the strip's page
 * count are both taken from it. From then on button i stands for cars[i], and a "FreshButtonState"
 * notification reloads the buttons in place.
 */
#include "economy/garage/older/CarListView.h"

#include "core/sound/SoundSetting.h"
#include "economy/garage/older/CarButtonDrag.h"
#include "economy/garage/older/CarPreviewButton.h"
#include "economy/garage/older/Garage.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/selection/LevelListMaker.h"
#include "ui/anim/UnlockAnimate.h"

void CarListView::OnCreate() {
    Widget::OnCreate();
    garage = engine::FindObjectOfType<Garage>();
    if (cars.empty() && garage) {
        if (garage->cars.empty()) garage->FreashPage();  // not started yet: nothing loaded
        // Copies the pointers, not the cars, so a later unlock shows up here, while a car added to
        // the garage afterwards does not.
        cars = garage->cars;
    }
    CreatCarView();
    if (carButtonDrag) carButtonDrag->maxPage = static_cast<int>(cars.size());
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreshButtonState");
}

void CarListView::CreatCarView() {
    if (!carButtonsMaker) return;
    ButtonList = carButtonsMaker->MakeList(static_cast<int>(cars.size()));
    // Stops at the shorter of the two lists, as the maker decides how many buttons come back.
    for (size_t i = 0; i < ButtonList.size() && i < cars.size(); ++i) {
        if (!ButtonList[i]) continue;
        if (auto* button = ButtonList[i]->GetComponent<CarPreviewButton>()) {
            button->number = static_cast<int>(i);
            button->LoadData(cars[i]);
        }
    }
}

// Gives the buttons their cars again so their locks follow isunlcok, without creating any objects.
void CarListView::FreshButtonState() {
    for (size_t i = 0; i < ButtonList.size() && i < cars.size(); ++i)
        if (ButtonList[i])
            if (auto* button = ButtonList[i]->GetComponent<CarPreviewButton>()) button->LoadData(cars[i]);
}

// The car the drag ended on is shown at once.
void CarListView::DragEnd(int number) {
    SoundSetting::PlaySound("Menu_Click01");
    // Also covers an empty list: the strip then still reports page 0, which is no valid index.
    if (number < 0 || number >= static_cast<int>(cars.size())) return;
    if (garage) {
        garage->nowCar = number;
        garage->FreashPage();
    }
    if (!cars[number]->isunlcok)
        if (auto* pop = engine::FindObjectOfType<UnlockAnimate>()) pop->shake();
}

void CarListView::OnDestroy() {
    // Undoes the AddObserver of OnCreate, so no notification is sent to a destroyed list.
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
    DestroyWidget();
}

void CarListView::Describe(engine::TypeBuilder<CarListView>& t) {
    t.Base<Norvik::Widget::Widget>();
    t.Field("carButtonsMaker", &CarListView::carButtonsMaker);
    t.Field("carButtonDrag", &CarListView::carButtonDrag);
    t.Field("garage", &CarListView::garage);
    t.Method("CreatCarView", &CarListView::CreatCarView);
    t.Method("FreshButtonState", &CarListView::FreshButtonState);
    t.Method("DragEnd", &CarListView::DragEnd);
}
