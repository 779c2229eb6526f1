/*
 * Works the back button as a chain of fallbacks: cached widgets, then the panel stack, then the
 * level panel, then the back scene. NeedBackButton asks the same questions in the same order as
 * OnBackAction acts on them, so a change to one chain belongs in the other as well. Update uses
 * the first to show or hide the button, and OnClick runs the second after its double-tap check.
 */
#include "core/menu/MainBackButton.h"

#include "core/sceneflow/ChangeScene.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/selection/LevelAndScenePanelControl.h"
#include "ui/panels/WidgetManager.h"
#include "ui/panels/WidgetPopAndCacheButton.h"

using Norvik::Widget::WidgetManager;
using Norvik::Widget::WidgetPopAndCacheButton;

namespace {
bool LevelPanelShown() {
    // The panel may not exist in the current scene, which counts as not shown.
    LevelAndScenePanelControl* panel = LevelAndScenePanelControl::instance();
    return panel && panel->isShow;
}
}  // namespace

bool MainBackButton::NeedBackButton(std::string_view backSceneName) {
    WidgetManager* stack = WidgetManager::Instance();
    // Entries whose panel is gone must be dropped first, or they would count as open panels below.
    if (stack) stack->ClearNullItems();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) return true;
    if (stack && stack->nowStackSize() > 0) return true;
    if (LevelPanelShown()) return true;
    // With nothing open, the button is needed just when there is a scene to go to.
    return !backSceneName.empty();
}

bool MainBackButton::OnBackAction(engine::Component* sender, std::string_view backSceneName) {
    WidgetManager* stack = WidgetManager::Instance();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) {
        WidgetPopAndCacheButton::PushCacheWidgets();
    } else if (stack && (stack->ClearNullItems(), stack->nowStackSize() > 0)) {
        // The condition above cleared dead entries through its comma expression before reading the
        // size, so there is an entry left to pop.
        stack->Pop(true);
    } else if (LevelPanelShown()) {
        LevelAndScenePanelControl::instance()->Hide();
    } else if (backSceneName.empty()) {
        // The notification goes out even when there was nothing to do; only the result differs.
        kits::NotificationCenter::DefaultCenter().PostNotification(sender, "SetAllUnchoosed");
        return false;
    } else {
        ChangeScene::StartChange(backSceneName, 2);
    }
    kits::NotificationCenter::DefaultCenter().PostNotification(sender, "SetAllUnchoosed");
    return true;
}

void MainBackButton::OnClick() {
    const float now = engine::Time::unscaledTime;
    // A negative time means no tap yet. With an interval of 1, a tap at 10.0 counts and one at
    // 10.6 is ignored; the ignored tap doesn't move the time, so one at 11.0 counts again.
    if (lastClickTime >= 0.0f && now - lastClickTime < clickMinInterval) {
        engine::LogError("Ignore Double Click", this);
        return;
    }
    lastClickTime = now;
    OnBackAction(this, backSceneName);
}

void MainBackButton::Reset() {
    backButton = GetComponent<engine::Button>();
}

void MainBackButton::Start() {
    lastClickTime = -1.0f;
    if (!backButton) return;
    // Remembers the button that got the listener, so OnDestroy removes it from that one even if
    // backButton is reassigned later.
    bound_ = backButton;
    // The handler holds a checked reference rather than a bare this, so a click that comes after
    // this component is gone does nothing.
    engine::Ref<MainBackButton> self(this);
    listener_ = backButton->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void MainBackButton::Update() {
    // Without the flag the button keeps its scale and the conflicting objects are left alone.
    if (!checkifNeedItem) return;
    const bool need = NeedBackButton(backSceneName);
    // Scaled, not deactivated, so its click handler stays registered.
    if (backButton)
        backButton->transform()->SetLocalScale(need ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
    // These get the opposite state, so they give way while the back button is needed.
    UnlockTypePanel::ToggleOjectActive(conflitItems, !need);
}

void MainBackButton::OnDestroy() {
    if (bound_ && listener_) bound_->onClick.RemoveListener(listener_);
    // 0 stands for no listener.
    listener_ = 0;
}

void MainBackButton::Describe(engine::TypeBuilder<MainBackButton>& t) {
    t.Base<engine::Script>();
    t.Field("backButton", &MainBackButton::backButton);
    t.Field("backSceneName", &MainBackButton::backSceneName);
    t.Field("clickMinInterval", &MainBackButton::clickMinInterval);
    t.Field("checkifNeedItem", &MainBackButton::checkifNeedItem);
    t.Field("conflitItems", &MainBackButton::conflitItems);
    t.Method("OnClick", &MainBackButton::OnClick);
    t.Method("Reset", &MainBackButton::Reset);
}
