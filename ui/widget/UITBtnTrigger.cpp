/*
 * Picks the by-name overload of UITween and passes true, so the pre-state test there lets through
 * each component found.
 */
#include "ui/widget/UITBtnTrigger.h"

#include "ui/widget/UITween.h"

namespace Norvik::Widget {

void UITBtnTrigger::Fire(const std::string& id, bool show) {
    if (show)
        UITween::ShowTween(std::string_view(id), true);
    else
        UITween::HideTween(std::string_view(id), true);
}

}  // namespace Norvik::Widget
