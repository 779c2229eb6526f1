#pragma once
// The daily-bonus window as a panel of the panel stack. Removing the panel takes its object with
// it, so the stack never keeps a window without its panel.
#include "ui/panels/Widget.h"

class DailyPanelW : public Norvik::Widget::Widget {
public:
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<DailyPanelW>& t);
};
