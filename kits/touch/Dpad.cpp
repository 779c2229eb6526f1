/*
 * Sends UI events and direct pointer calls through the same two methods, which ask for the button
 * list anew on each call, so no pointer state is kept here.
 */
#include "kits/touch/Dpad.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/events/PointerEventData.h"

namespace kits {

std::vector<DpadButton*> Dpad::Buttons() const {
    // Only an empty list falls back to the children; one whose entries all test false yields no
    // buttons.
    if (axes.empty()) return gameObject()->GetComponentsInChildren<DpadButton>();
    std::vector<DpadButton*> out;
    for (const auto& a : axes)
        if (a) out.push_back(a.get());
    return out;
}

void Dpad::PointerDown(engine::Vector2 position, int pointerId) {
    for (DpadButton* b : Buttons())
        if (b->Contains(position)) {
            b->Press(position, pointerId);
            return;
        }
}

// The position is ignored, so a finger that slid off its button still releases it.
void Dpad::PointerUp(engine::Vector2, int pointerId) {
    for (DpadButton* b : Buttons()) b->Release(pointerId);
}

void Dpad::OnPointerDown(engine::PointerEventData& e) { PointerDown(e.position, e.pointerId); }
void Dpad::OnPointerUp(engine::PointerEventData& e) { PointerUp(e.position, e.pointerId); }

void Dpad::Describe(engine::TypeBuilder<Dpad>& t) {
    t.Base<engine::Script>();
    t.Field("axes", &Dpad::axes);
}

}  // namespace kits
