#pragma once
// A button that opens a panel, or closes it when that panel is already on top, and looks chosen
// while its panel (or a tabbed panel showing its tab) is in front. The click's action runs from
// a real-time delayed call owned by this button, so it runs at time scale 0 and never after the
// button is gone.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "ui/panels/WidgetPushData.h"

namespace engine {
class Button;
}
class ThreeStateButton;

namespace Norvik::Widget {

class WidgetButton : public engine::Script {
public:
    bool togglePushAndPopClick = true;
    float actionDelayTime = 0.0f;  // seconds of real time
    engine::Ref<engine::Button> button;
    engine::Ref<ThreeStateButton> widgetStateItem;
    WidgetPushData widgetData{WidgetName::None, true, false, false, false, true};

    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPopClick();
    void OnPushClick();
    static bool CheckTopWidget(WidgetName id);

    void Reset();  // when added in the editor: the button on this object
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<WidgetButton>& t);

private:
    engine::Ref<engine::Button> boundButton_;
    int clickListener_ = 0;
};

}  // namespace Norvik::Widget
