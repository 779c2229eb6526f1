#pragma once
// One row of the panel table: which template an id loads, whether the loaded panel is kept for
// the next push ("pooled") and whether it is a dialog (a dialog pushed over a dialog replaces it).
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "ui/panels/WidgetName.h"

struct WidgetData {
    Norvik::Widget::WidgetName Id = Norvik::Widget::WidgetName::None;
    std::string perfabPath;
    bool PoolOnLoad = false;
    bool dialogWidget = false;

    static void Describe(engine::TypeBuilder<WidgetData>& t);
};
