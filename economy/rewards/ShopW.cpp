/*
 * Ties the "CoinAdder" tween to the panel's visibility through the show and hide events, and
 * settles the close button's scale once in Start.
 */
#include "economy/rewards/ShopW.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "ui/UITween.h"

void ShopW::OnCreate() {
    Widget::OnCreate();
    // The listeners test this Ref, so an event raised after the panel is gone does nothing.
    engine::Ref<ShopW> self(this);
    OnShow.AddListener([self] {
        if (self) self->OnShopShow();
    });
    OnHide.AddListener([self] {
        if (self) self->OnShopHide();
    });
}

void ShopW::Start() {
    if (!closeButton) return;
    // Scale 0 leaves the button without visible size while its object stays active.
    float scale = engine::SceneManager::GetActiveScene().name == "ingame" ? 1.0f : 0.0f;
    closeButton->transform()->SetLocalScale({scale, scale, scale});
}

void ShopW::OnShopShow() {
    UITween::HideTween("CoinAdder");
}

void ShopW::OnShopHide() {
    UITween::ShowTween("CoinAdder");
}

void ShopW::Describe(engine::TypeBuilder<ShopW>& t) {
    t.Base<Norvik::Widget::Widget>();
    t.Field("closeButton", &ShopW::closeButton);
    t.Method("OnShopShow", &ShopW::OnShopShow);
    t.Method("OnShopHide", &ShopW::OnShopHide);
}
