#pragma once
// The settings panel. Its template binds OnShow / OnHide to the panel's show and hide events, so
// every way of closing it puts the settings button's "SettingButton" look back.
#include "ui/panels/Widget.h"

namespace Norvik::Widget {

class SettingPanelW : public Widget {
public:
    void OnShow() {}
    void OnHide();

    static void Describe(engine::TypeBuilder<SettingPanelW>& t);

protected:
    void OnCreate() override {}
};

}  // namespace Norvik::Widget
