#pragma once
// Grows a button while it is pressed and shrinks it back when released or left, on real time.
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventHandlers.h"
#include "kits/tween/Ease.h"

class ButtonScaleTween : public engine::Script,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
public:
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    engine::Vector3 oldScale{1.0f, 1.0f, 1.0f};
    float tweenTime = 0.3f;
    kits::Ease ease = kits::Ease::OutExpo;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ButtonScaleTween>& t);

private:
    void ScaleTo(const engine::Vector3& scale);
};
