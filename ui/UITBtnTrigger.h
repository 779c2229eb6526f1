#pragma once
// Fires screen tweens by name (UITween) from a pointer event on the UI element this sits on.
#include <string>

#include "ui/TweenButtonTrigger.h"

class UITBtnTrigger : public TweenButtonTrigger<UITBtnTrigger> {
public:
    static void Fire(const std::string& id, bool show);
};
