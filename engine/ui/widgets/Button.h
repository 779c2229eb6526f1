#pragma once
// A pressable widget: a click (press and release over it) fires onClick when it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event onClick;

    // What a click does; callable from code and from events.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Button>& t);
};

}  // namespace engine
