#pragma once
// The ids of the panels the stack opens. Ids compare as numbers; log lines write their names.
#include <string>

namespace Norvik::Widget {

enum class WidgetName {
    TopBar = 0,
    ShopPanel = 1,
    SettingPanel = 2,
    DailyPanel = 3,
    LevelSelectPanel = 4,
    None = 9,
    ModesSelectPanel = 10,
};

// The id's name; an unnamed value as its number.
std::string WidgetNameText(WidgetName id);

}  // namespace Norvik::Widget
