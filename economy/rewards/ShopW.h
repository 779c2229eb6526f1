#pragma once
// The shop panel of the panel stack: the coin-add button hides while it is shown, and its close
// button is there only in the driving scene (elsewhere the panel stack's own ways lead out).
#include "engine/core/Ref.h"
#include "ui/panels/Widget.h"

namespace engine {
class GameObject;
}

class ShopW : public Norvik::Widget::Widget {
public:
    engine::Ref<engine::GameObject> closeButton;

    void Start() override;

    void OnShopShow();
    void OnShopHide();

    static void Describe(engine::TypeBuilder<ShopW>& t);

protected:
    void OnCreate() override;
};
