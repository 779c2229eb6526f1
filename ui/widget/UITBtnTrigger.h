#pragma once
// Fires panel tweens by name (Norvik::Widget::UITween) when a pointer clicks, is released on, or
// presses the UI element this sits on. Components already in the wanted state replay.
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/ui/EventHandlers.h"

namespace Norvik::Widget {

class UITBtnTrigger : public engine::Script,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
public:
    enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;                 // show the names, else hide them
    std::vector<std::string> ids{""};  // fired in order; an empty name does nothing

    void Trigger();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<UITBtnTrigger>& t);
};

}  // namespace Norvik::Widget
