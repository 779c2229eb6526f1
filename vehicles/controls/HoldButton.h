#pragma once
// An on-screen button that reports press and release (the steering arrows): onDown when a
// pointer presses it, onUp when that pointer lets go, and onUp as well when the button is
// switched off while held, so a hidden layout keeps no button down.
#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

class HoldButton : public engine::Script, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Event onDown;
    engine::Event onUp;

    bool held() const { return pointerId_ != kFree; }
    // Code and tests press it as a pointer would.
    void Press(int pointerId);
    void Release(int pointerId);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<HoldButton>& t);

private:
    static constexpr int kFree = -1000;  // the mouse's pointer id is -1
    int pointerId_ = kFree;
};
