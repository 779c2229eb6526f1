#pragma once
// Sits beside the scroll view on the gallery's dragged area and passes its drag gestures on as
// plain events, wired in the gallery's template to the strip.
#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

class MobileScreenshotScrollRect : public engine::Script,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    engine::Event onBeginDragEvent;
    engine::Event onDragEvent;
    engine::Event onEndDragEvent;

    void OnBeginDrag(engine::PointerEventData&) override { onBeginDragEvent.Invoke(); }
    void OnDrag(engine::PointerEventData&) override { onDragEvent.Invoke(); }
    void OnEndDrag(engine::PointerEventData&) override { onEndDragEvent.Invoke(); }

    static void Describe(engine::TypeBuilder<MobileScreenshotScrollRect>& t);
};
