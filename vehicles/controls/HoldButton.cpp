#include "vehicles/controls/HoldButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/events/PointerEventData.h"

void HoldButton::Press(int pointerId) {
    if (held()) return;  // a second finger on a held button changes nothing
    pointerId_ = pointerId;
    onDown.Invoke();
}

void HoldButton::Release(int pointerId) {
    if (!held() || pointerId != pointerId_) return;
    pointerId_ = kFree;
    onUp.Invoke();
}

void HoldButton::OnPointerDown(engine::PointerEventData& e) { Press(e.pointerId); }
void HoldButton::OnPointerUp(engine::PointerEventData& e) { Release(e.pointerId); }

void HoldButton::OnDisable() {
    if (held()) Release(pointerId_);
}

void HoldButton::Describe(engine::TypeBuilder<HoldButton>& t) {
    t.Base<engine::Script>();
    t.Field("onDown", &HoldButton::onDown);
    t.Field("onUp", &HoldButton::onUp);
}
