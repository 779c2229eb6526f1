/*
 * Keeps track of whether a drop place is taken, and by which cargo. SetFull records the cargo,
 * hides the marker view and then announces the change, while Reset undoes the record in crane mode
 * only. Putting goods out at start is a separate path that does not touch the full or empty state.
 */
#include "vehicles/crane/ContainerArea.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "kits/notify/NotificationCenter.h"
#include "vehicles/crane/CargoBox.h"

void ContainerArea::Awake() {
    if (autoAdd) ReplaceGoods();
    if (usePreAdjust) Invoke("DoPreAdjust", 2.0f);
}

void ContainerArea::ReplaceGoods() {
    if (!container) {
        engine::LogWarning("ContainerArea: no container to replace with goods", this);
        return;
    }
    // The container is hidden before the goods are checked, so a missing template leaves the place
    // bare. Hidden, it still supplies the position and rotation for the goods.
    container->SetActive(false);
    if (!goods) {
        engine::LogWarning("ContainerArea: no goods template, the place stays empty", this);
        return;
    }
    engine::Instantiate(goods, container->transform()->position(), container->transform()->rotation());
}

void ContainerArea::SetFull(CargoBox* target) {
    // The state is written before the message and the notification go out, so receivers that look
    // back at this place find it full.
    isEmpty = false;
    currentCargoBox = target;
    if (view) view->SetActive(false);
    if (sendMassage) gameObject()->SendMessageUpwards("ContainOK", {}, engine::SendMessageOptions::RequireReceiver);
    if (isCraneMode) kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreshAreaContainArea");
}

void ContainerArea::Reset() {
    // Outside crane mode a filled place stays filled.
    if (!isCraneMode) return;
    currentCargoBox = nullptr;
    isEmpty = true;
    if (view) view->SetActive(true);
}

void ContainerArea::Describe(engine::TypeBuilder<ContainerArea>& t) {
    t.Base<engine::Script>();
    t.Field("container", &ContainerArea::container);
    t.Field("goods", &ContainerArea::goods);
    t.Field("autoAdd", &ContainerArea::autoAdd);
    t.Field("isEmpty", &ContainerArea::isEmpty);
    t.Field("currentCargoBox", &ContainerArea::currentCargoBox);
    t.Field("view", &ContainerArea::view);
    t.Field("sendMassage", &ContainerArea::sendMassage);
    t.Field("usePreAdjust", &ContainerArea::usePreAdjust);
    t.Field("isCraneMode", &ContainerArea::isCraneMode);
    t.Method("ReplaceGoods", &ContainerArea::ReplaceGoods);
    t.Method("Reset", &ContainerArea::Reset);
    t.Method("DoPreAdjust", &ContainerArea::DoPreAdjust);
}
