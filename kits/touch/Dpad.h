#pragma once
// A D-pad control: routes presses and releases to its buttons. A press goes to the first button
// whose area holds the point (only that one); a release frees every button held by that pointer.
// Presses come as UI pointer events on the control (or its children), or from a TouchDispatcher.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"
#include "kits/touch/DpadButton.h"
#include "kits/touch/PointerReceiver.h"

namespace kits {

class Dpad : public engine::Script,
             public PointerReceiver,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler {
public:
    // The buttons in press priority; empty: the active buttons below this object, in order.
    std::vector<engine::Ref<DpadButton>> axes;

    void PointerDown(engine::Vector2 position, int pointerId) override;
    void PointerUp(engine::Vector2 position, int pointerId) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<Dpad>& t);

private:
    std::vector<DpadButton*> Buttons() const;
};

}  // namespace kits
