#pragma once
// Fires panel tweens by name (Norvik::Widget::UITween) from a pointer event on the UI element this
// sits on. Components already in the wanted state replay.
#include <string>

#include "ui/TweenButtonTrigger.h"

namespace Norvik::Widget {

class UITBtnTrigger : public TweenButtonTrigger<UITBtnTrigger> {
public:
    static void Fire(const std::string& id, bool show);
};

}  // namespace Norvik::Widget
