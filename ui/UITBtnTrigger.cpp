#include "ui/UITBtnTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/UITween.h"

void UITBtnTrigger::Trigger() {
    // A copy: a tween shown by name may run code that edits this list.
    const std::vector<std::string> names = ids;
    for (const std::string& id : names) {
        if (useShow)
            UITween::ShowTween(id);
        else
            UITween::HideTween(id);
    }
}

void UITBtnTrigger::OnPointerClick(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnClick) Trigger();
}
void UITBtnTrigger::OnPointerUp(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnUp) Trigger();
}
void UITBtnTrigger::OnPointerDown(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnDown) Trigger();
}

void UITBtnTrigger::Describe(engine::TypeBuilder<UITBtnTrigger>& t) {
    t.Base<engine::Script>();
    t.Field("type", &UITBtnTrigger::type);
    t.Field("useShow", &UITBtnTrigger::useShow);
    t.Field("ids", &UITBtnTrigger::ids);
    t.Method("Trigger", &UITBtnTrigger::Trigger);
}
