#pragma once
// The breathing and press effect of the video buttons: the button's scale swings between 1 and
// 1 + animteValue while IsAnimate, and grows by clickvalue while pressed.
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

class WatchAdGetRewardButtonEffect : public engine::Script,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    float animteValue = 0.1f;
    float clickvalue = 0.1f;
    float nowValue = 1.0f;
    int nowDir = 1;
    int clickDir = 0;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<WatchAdGetRewardButtonEffect>& t);
};
