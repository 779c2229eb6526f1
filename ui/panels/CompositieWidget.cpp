/*
 * Switches between child panels that share one host, tracking the open tab in currentElement. The
 * id form of ChangeToWidget prepares the tabs, finds the entry and hands it to the element form,
 * which hides the old panel, shows the new one and then records it. ToggleTabWidget shows or hides
 * a tab's button and, when the open tab is switched off, moves on through
 * ChangeToTopAavaiableWidget.
 */
#include "ui/panels/CompositieWidget.h"

#include <algorithm>

#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "ui/ThreeStateButton.h"

namespace Norvik::Widget {

void CompositieWidget::UpdateWidget() {
    // Loops over a copy, so a child that edits autoUpdateWidgets during its update does not
    // invalidate the iteration.
    for (const auto& widget : std::vector<engine::Ref<Widget>>(autoUpdateWidgets))
        if (widget) widget->UpdateWidget();
}

void CompositieWidget::CheckInitTabWidgets() {
    if (hasInited) return;
    // Set before the loop because Hide raises OnHide, and a handler that switches tabs would
    // otherwise start this preparation again.
    hasInited = true;
    for (const TabWidgetElement& element : std::vector<TabWidgetElement>(tabWidgets)) {
        if (Widget* panel = element.tabWidget.get()) {
            panel->SetId(element.id);
            panel->Hide(false);
        }
        if (ThreeStateButton* button = element.tabButton.get()) button->SetChoosed(false);
    }
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    if (currentElement.tabWidget && currentElement.tabWidget->Id() == id) return;
    const TabWidgetElement* next = GetTabWidget(id);
    if (!next) {
        engine::LogError(gameObject()->name + " -> Didn't contain target widget :" + WidgetNameText(id) +
                             " -> " + FloatText::Format(engine::Time::time),
                         this);
        return;
    }
    ChangeToWidget(currentElement, TabWidgetElement(*next), isPlayHideTween, isPlayShowTween);
}

void CompositieWidget::ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
    const TabWidgetElement previous = preElement;  // the arguments may alias currentElement
    const TabWidgetElement next = nextElement;
    if (Widget* panel = previous.tabWidget.get()) {
        panel->Hide(isPlayHideTween);
        if (ThreeStateButton* button = previous.tabButton.get()) button->SetChoosed(false);
    }
    if (ThreeStateButton* button = next.tabButton.get()) button->SetChoosed(true);
    if (Widget* panel = next.tabWidget.get()) {
        panel->transform()->SetAsLastSibling();
        panel->Show(isPlayShowTween);
    }
    // Recorded last, so handlers run by Hide and Show still find the previous tab in
    // currentElement.
    currentElement = next;
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
    CheckInitTabWidgets();
    if (!tabWidget) return;
    // The lookup relies on CheckInitTabWidgets having given each panel its tab's id.
    const TabWidgetElement* element = GetTabWidget(tabWidget->Id());
    if (element && element->tabButton) {
        engine::GameObject* buttonObject = element->tabButton->gameObject();
        if (buttonObject->activeSelf() != flag) buttonObject->SetActive(flag);
    }
    // By now the tab's button, if it has one, is inactive, so the search skips this tab; if no
    // other button is active, currentElement stays as it is.
    if (currentElement.tabWidget.get() == tabWidget && !flag) ChangeToTopAavaiableWidget();
}

// The first tab in tabWidgets order with an active button wins, so the order left by
// SortTabWidgets decides which one opens.
void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (const TabWidgetElement& element : std::vector<TabWidgetElement>(tabWidgets)) {
        if (element.tabButton && element.tabButton->gameObject()->activeSelf()) {
            ChangeToWidget(element.id, true, true);
            return;
        }
    }
}

// The pointer leads into tabWidgets and holds only until that vector changes; with duplicate ids
// the first entry is returned.
const CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) const {
    for (const TabWidgetElement& element : tabWidgets)
        if (element.id == id) return &element;
    return nullptr;
}

// Tabs without a button get -1 and so go first; the stable sort leaves equal indices in their
// existing order.
void CompositieWidget::SortTabWidgets() {
    auto index = [](const TabWidgetElement& e) {
        return e.tabButton ? e.tabButton->transform()->GetSiblingIndex() : -1;
    };
    std::stable_sort(
        tabWidgets.begin(), tabWidgets.end(),
        [&](const TabWidgetElement& a, const TabWidgetElement& b) { return index(a) < index(b); });
}

void CompositieWidget::TabWidgetElement::Describe(engine::TypeBuilder<TabWidgetElement>& t) {
    t.Field("id", &TabWidgetElement::id);
    t.Field("tabButton", &TabWidgetElement::tabButton);
    t.Field("tabWidget", &TabWidgetElement::tabWidget);
}

void CompositieWidget::Describe(engine::TypeBuilder<CompositieWidget>& t) {
    t.Base<Widget>();
    t.Field("tabWidgets", &CompositieWidget::tabWidgets);
    t.Field("autoUpdateWidgets", &CompositieWidget::autoUpdateWidgets);
    t.Method("ChangeToTopAavaiableWidget", &CompositieWidget::ChangeToTopAavaiableWidget);
    t.Method("SortTabWidgets", &CompositieWidget::SortTabWidgets);
}

}  // namespace Norvik::Widget
