#pragma once
// A button that opens the publisher's Facebook page.
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

class FaceBookButton : public engine::Script, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;
    static void OpenFacebook();

    static void Describe(engine::TypeBuilder<FaceBookButton>& t);
};
