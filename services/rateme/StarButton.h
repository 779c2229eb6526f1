#pragma once
// One star of the rate-me star face: hovering lights the stars up to it, a click rates.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

// A declaration is enough here; StarButton.cpp includes the full type to call it.
class StarHandler;

class StarButton : public engine::Script,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    // Zero-based position among the children of StarRoot. StarHandler::Start writes it and
    // Handler, replacing values set in the template.
    int ID = 0;
    engine::Ref<StarHandler> Handler;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // Press and release do nothing by themselves; the star answers on the click.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<StarButton>& t);
};
