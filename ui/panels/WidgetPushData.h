#pragma once
// A push request for the panel stack, authored on buttons or built by code: which panel (and,
// for a tabbed panel, which tab), and how the panel beneath and the new one behave.
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "ui/panels/WidgetName.h"

namespace Norvik::Widget {

class Widget;

struct WidgetPushData {
    WidgetName compositieId = WidgetName::None;
    WidgetName id = WidgetName::None;
    bool isPlayHideTween = true;
    bool lastActive = false;
    bool lastInteractive = false;
    bool firstChild = false;
    bool isPlayShowTween = true;

    WidgetPushData() = default;
    WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                   bool firstChild, bool isPlayShowTween)
        : id(id),
          isPlayHideTween(isPlayHideTween),
          lastActive(lastActive),
          lastInteractive(lastInteractive),
          firstChild(firstChild),
          isPlayShowTween(isPlayShowTween) {}

    // On the scene's stack; none when the scene has no stack or the push fails.
    Widget* Push() const;
    std::string ToString() const;

    static void Describe(engine::TypeBuilder<WidgetPushData>& t);
};

}  // namespace Norvik::Widget
