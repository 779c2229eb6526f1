/*
 * Passes left clicks on to Press, which fires onClick only while the button is active, enabled and
 * interactable; calls from code meet the same check.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.Base<Selectable>();
    t.Field("onClick", &Button::onClick);
    t.Method("Press", &Button::Press);
}

}  // namespace engine
