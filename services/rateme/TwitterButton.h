#pragma once
// A button that opens the publisher's Twitter page.
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

class TwitterButton : public engine::Script, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;
    static void OpenTwitter();

    static void Describe(engine::TypeBuilder<TwitterButton>& t);
};
