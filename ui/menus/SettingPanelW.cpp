/*
 * Calls HideTween on "SettingButton" when the panel's OnHide runs, and registers OnShow and OnHide
 * by name for the template.
 */
#include "ui/menus/SettingPanelW.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/UITween.h"

namespace Norvik::Widget {

void SettingPanelW::OnHide() {
    ::UITween::HideTween("SettingButton");
}

void SettingPanelW::Describe(engine::TypeBuilder<SettingPanelW>& t) {
    t.Base<Widget>();
    t.Method("OnShow", &SettingPanelW::OnShow);
    t.Method("OnHide", &SettingPanelW::OnHide);
}

}  // namespace Norvik::Widget
