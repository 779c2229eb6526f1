/*
 * Turns the state of the panel stack into a look for a group of UI elements. CheckAvailable reads
 * the stack, CheckState compares the answer with the one last applied, and SetState does the
 * switching. Since preStateFlag holds the applied answer, the per-frame check touches the elements
 * only when the answer changes.
 */
#include "ui/panels/WidgetConflictDetect.h"

#include "economy/unlock/UnlockTypePanel.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/WidgetManager.h"

namespace Norvik::Widget {

// With no stack in the scene, or an empty conflictWidgets list, the answer is available.
bool WidgetConflictDetect::CheckAvailable() const {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) return true;
    for (WidgetName id : conflictWidgets) {
        if (stack->CheckTopWidget(id)) return false;
        // Finds a listed panel buried in the stack: with ShopPanel listed and SettingPanel on top
        // of it, the answer is unavailable only when requireTopWidget is off. The test above is
        // still needed then, as it also matches the tab shown by a tabbed top panel.
        if (!requireTopWidget && stack->GetWidget(id)) return false;
    }
    return true;
}

void WidgetConflictDetect::CheckState() {
    stateFlag = CheckAvailable();
    if (stateFlag != preStateFlag) {
        preStateFlag = stateFlag;
        SetState(stateFlag);
    }
}

// Leaves stateFlag and preStateFlag alone, so a look forced through this overload stays until
// CheckState next sees a change.
void WidgetConflictDetect::SetState(bool flag) {
    UnlockTypePanel::ToggleOjectActive(setActiveItems, flag);
    UnlockTypePanel::ToggleOjectActive(setInverseActiveItems, !flag);
    for (const auto& item : scaleItems)
        if (item) item->SetLocalScale(flag ? availableStateScale : unAvailableStateScale);
    for (const auto& item : positionItems)
        if (item) item->SetAnchoredPosition3D(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetState() {
    SetState(stateFlag);
    preStateFlag = stateFlag;
}

void WidgetConflictDetect::Start() {
    // Recorded as applied, so the first frame does not apply the same state again.
    stateFlag = preStateFlag = CheckAvailable();
    SetState(stateFlag);
}

void WidgetConflictDetect::Describe(engine::TypeBuilder<WidgetConflictDetect>& t) {
    t.Base<engine::Script>();
    t.Field("stateFlag", &WidgetConflictDetect::stateFlag);
    t.Field("preStateFlag", &WidgetConflictDetect::preStateFlag);
    t.Field("setActiveItems", &WidgetConflictDetect::setActiveItems);
    t.Field("setInverseActiveItems", &WidgetConflictDetect::setInverseActiveItems);
    t.Field("scaleItems", &WidgetConflictDetect::scaleItems);
    t.Field("availableStateScale", &WidgetConflictDetect::availableStateScale);
    t.Field("unAvailableStateScale", &WidgetConflictDetect::unAvailableStateScale);
    t.Field("positionItems", &WidgetConflictDetect::positionItems);
    t.Field("availableStatePosition", &WidgetConflictDetect::availableStatePosition);
    t.Field("unAvailableStatePosition", &WidgetConflictDetect::unAvailableStatePosition);
    t.Field("requireTopWidget", &WidgetConflictDetect::requireTopWidget);
    t.Field("conflictWidgets", &WidgetConflictDetect::conflictWidgets);
    t.Method("CheckState", &WidgetConflictDetect::CheckState);
    // The cast picks the overload without parameters; the bare name would be ambiguous.
    t.Method("SetState", static_cast<void (WidgetConflictDetect::*)()>(&WidgetConflictDetect::SetState));
}

}  // namespace Norvik::Widget
