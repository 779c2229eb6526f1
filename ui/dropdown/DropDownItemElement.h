#pragma once
// One element of a drop-down list: an option, or the element that shows the chosen value. It
// carries its label, a tick mark shown while it is on, and an event for changes of its state.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class DropDownItemElement : public engine::Script {
public:
    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Text> elementText;
    engine::Ref<engine::RectTransform> _elementRect;  // found on first use
    engine::Event toggleEvent;                        // fired when isOn changes through Toggle or SetIsOn
    bool _isOn = true;

    // The label; setting it also names the element's object after it.
    std::string text() const;
    void SetText(const std::string& value);

    bool isOn() const { return _isOn; }
    // A different value is stored and announced; an equal one does nothing.
    void SetIsOn(bool value);
    void Toggle();
    void Toggle(bool flag) { SetIsOn(flag); }
    // Stores the state and shows it on the tick mark, without the event.
    void SetToggleWithoutEvent(bool targetFlag);
    void ToggleEvent();
    // Tick mark enabled exactly while on.
    void UpdateState();

    engine::RectTransform* elementRect();
    // Width and height of the element's rectangle.
    engine::Vector2 size();

    bool Equals(std::string_view value) const { return text() == value; }
    bool Equals(const DropDownItemElement& other) const { return text() == other.text(); }

    static void Describe(engine::TypeBuilder<DropDownItemElement>& t);
};
