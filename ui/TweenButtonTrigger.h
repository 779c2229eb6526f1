#pragma once
// A button that fires named tweens when a pointer clicks, is released on, or presses the UI element
// it sits on. Each named-tween class has its own trigger (`Derived`), which says how one name is
// shown or hidden; the pointer handling and the fields are shared here.
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/events/EventHandlers.h"

template <class Derived>
class TweenButtonTrigger : public engine::Script,
                           public engine::IPointerClickHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerDownHandler {
public:
    enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;               // show the names, else hide them
    std::vector<std::string> ids{""};  // fired in order; an empty name does nothing

    void Trigger() {
        // A copy: a tween shown by name may run code that edits this list.
        const std::vector<std::string> names = ids;
        for (const std::string& id : names) Derived::Fire(id, useShow);
    }

    void OnPointerClick(engine::PointerEventData&) override { On(UITweenButtonEventType::OnClick); }
    void OnPointerUp(engine::PointerEventData&) override { On(UITweenButtonEventType::OnUp); }
    void OnPointerDown(engine::PointerEventData&) override { On(UITweenButtonEventType::OnDown); }

    static void Describe(engine::TypeBuilder<Derived>& t) {
        t.template Base<engine::Script>();
        t.Field("type", &Derived::type);
        t.Field("useShow", &Derived::useShow);
        t.Field("ids", &Derived::ids);
        t.Method("Trigger", &Derived::Trigger);
    }

private:
    void On(UITweenButtonEventType event) {
        if (type == event) Trigger();
    }
};
