/*
 * Gives ids a readable text for log lines, and a sort key for the panel table.
 */
#include "ui/panels/WidgetName.h"

namespace Norvik::Widget {

std::string WidgetNameText(WidgetName id) {
    switch (id) {
        case WidgetName::TopBar:
            return "TopBar";
        case WidgetName::ShopPanel:
            return "ShopPanel";
        case WidgetName::SettingPanel:
            return "SettingPanel";
        case WidgetName::DailyPanel:
            return "DailyPanel";
        case WidgetName::LevelSelectPanel:
            return "LevelSelectPanel";
        case WidgetName::None:
            return "None";
        case WidgetName::ModesSelectPanel:
            return "ModesSelectPanel";
    }
    // Reached by values without a case: 7 gives "7". An enumerator added without a case is also
    // written as its number.
    return std::to_string(static_cast<int>(id));
}

}  // namespace Norvik::Widget
