#pragma once
// A button that opens the game's store page to rate it (and no rate-me prompt after that).
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

class RatemeButton : public engine::Script, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;
    static void ShowGameRatePage();

    static void Describe(engine::TypeBuilder<RatemeButton>& t);
};
