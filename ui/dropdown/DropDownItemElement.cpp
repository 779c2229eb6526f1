/*
 * Holds one element's label and on/off state and mirrors the state on the tick image. Announced
 * changes run from SetIsOn or Toggle through ToggleEvent, while SetToggleWithoutEvent only stores
 * and repaints, so a listener can correct the state without raising the event again.
 */
#include "ui/dropdown/DropDownItemElement.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

std::string DropDownItemElement::text() const {
    return elementText ? elementText->text : std::string();
}

void DropDownItemElement::SetText(const std::string& value) {
    if (elementText) elementText->text = value;
    gameObject()->name = value;
}

void DropDownItemElement::SetIsOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    ToggleEvent();
}

void DropDownItemElement::Toggle() {
    _isOn = !_isOn;
    ToggleEvent();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    _isOn = targetFlag;
    UpdateState();
}

// The event comes before the repaint, so if a listener changes _isOn, the tick image still ends up
// showing the final state.
void DropDownItemElement::ToggleEvent() {
    toggleEvent.Invoke();
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage) checkImage->SetEnabled(_isOn);
}

// Kept after the first successful lookup. Null when the transform is not a RectTransform, in which
// case size() gives zero by zero.
engine::RectTransform* DropDownItemElement::elementRect() {
    if (!_elementRect) _elementRect = dynamic_cast<engine::RectTransform*>(transform());
    return _elementRect.get();
}

engine::Vector2 DropDownItemElement::size() {
    engine::RectTransform* rect = elementRect();
    if (!rect) return engine::Vector2(0.0f, 0.0f);
    engine::Rect r = rect->rect();
    return engine::Vector2(r.width, r.height);
}

void DropDownItemElement::Describe(engine::TypeBuilder<DropDownItemElement>& t) {
    t.Base<engine::Script>();
    t.Field("checkImage", &DropDownItemElement::checkImage);
    t.Field("elementText", &DropDownItemElement::elementText);
    t.Field("_elementRect", &DropDownItemElement::_elementRect);
    t.Field("toggleEvent", &DropDownItemElement::toggleEvent);
    t.Field("_isOn", &DropDownItemElement::_isOn);
    t.Method("Toggle", static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle));
    t.Method("SetToggleWithoutEvent", &DropDownItemElement::SetToggleWithoutEvent);
    t.Method("UpdateState", &DropDownItemElement::UpdateState);
}
