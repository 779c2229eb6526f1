#pragma once
// A tabbed panel: hosts one child panel per tab button and shows one at a time. The stack can
// open it straight on a tab. The tabs are prepared (all hidden, all buttons unchosen) once, at
// the first switch or toggle.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/panels/Widget.h"

class ThreeStateButton;

namespace Norvik::Widget {

class CompositieWidget : public Widget {
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        engine::Ref<ThreeStateButton> tabButton;
        engine::Ref<Widget> tabWidget;

        static void Describe(engine::TypeBuilder<TabWidgetElement>& t);
    };

    bool hasInited = false;
    TabWidgetElement currentElement;  // as loaded, an element without a panel
    std::vector<TabWidgetElement> tabWidgets;
    std::vector<engine::Ref<Widget>> autoUpdateWidgets;

    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement,
                        bool isPlayHideTween, bool isPlayShowTween);
    void ToggleTabWidget(Widget* tabWidget, bool flag);
    void ChangeToTopAavaiableWidget();
    void CheckInitTabWidgets();
    // Null when no tab has the id.
    const TabWidgetElement* GetTabWidget(WidgetName id) const;
    // Orders the tabs by their buttons' sibling indices.
    void SortTabWidgets();

    void UpdateWidget() override;
    void Update() override { UpdateWidget(); }

    static void Describe(engine::TypeBuilder<CompositieWidget>& t);
};

}  // namespace Norvik::Widget
