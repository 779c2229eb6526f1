#pragma once
// Press feedback of the gift dialog's buttons: grows on press, back on release or exit. With
// isRelative the sizes are taken relative to the button's scale at its first press.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventHandlers.h"
#include "kits/tween/Ease.h"

namespace engine {
class Transform;
}

class ButtonScaleTween_FlyReward : public engine::Script,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerExitHandler {
public:
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    engine::Vector3 oldScale{1.0f, 1.0f, 1.0f};
    float tweenTime = 0.3f;
    kits::Ease ease = kits::Ease::OutExpo;
    bool isRelative = false;
    bool hasCaculateScaleValue = false;
    engine::Ref<engine::Transform> animRoot;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ButtonScaleTween_FlyReward>& t);

private:
    engine::Transform* Root();
    void ScaleTo(bool pressed);
};
