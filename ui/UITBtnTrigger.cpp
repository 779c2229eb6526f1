/*
 * Shows or hides the enabled UITween components that carry the given name.
 */
#include "ui/UITBtnTrigger.h"

#include "ui/UITween.h"

void UITBtnTrigger::Fire(const std::string& id, bool show) {
    if (show)
        UITween::ShowTween(id);
    else
        UITween::HideTween(id);
}
