/*
 * Closes all open panels on one click and remembers them as push requests, then reopens them on a
 * later click. CacheWidgets fills a list shared by all these buttons, and PushCacheWidgets empties
 * it by pushing each request. The list runs from the bottom panel to the top one, so pushing in
 * order rebuilds the stack.
 */
#include "ui/panels/WidgetPopAndCacheButton.h"

#include "engine/log/Log.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/WidgetManager.h"

namespace Norvik::Widget {

std::vector<WidgetPushData>& WidgetPopAndCacheButton::cacheWidgets() {
    // A static local outlives the button and its scene, so panels remembered in one scene can be
    // reopened in another.
    static std::vector<WidgetPushData> cache;
    return cache;
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets().empty())
        engine::LogError("Already Cache widgets before, Please push it before cache widgets again");
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) return;
    stack->ClearNullItems();
    std::vector<WidgetPushData> taken;
    while (stack->nowStackSize() > 0) {
        const size_t before = static_cast<size_t>(stack->nowStackSize());
        Widget* top = stack->GetTopWidget();
        Widget* beneath = stack->GetWidget(1);
        // Read before Pop, which makes the panel beneath interactive again and would lose the
        // value the later push has to restore.
        engine::CanvasGroup* beneathGroup = beneath ? beneath->GetComponent<engine::CanvasGroup>() : nullptr;
        WidgetPushData request(top->Id(), false, true, beneathGroup && beneathGroup->interactable,
                               top->transform()->GetSiblingIndex() == 0, true);
        // Panels come off top first, so each goes to the front: ShopPanel over TopBar is stored as
        // TopBar, ShopPanel.
        taken.insert(taken.begin(), request);
        stack->Pop(false);
        stack->ClearNullItems();
        // Stops when a pop did not shrink the stack, for example because a listener pushed a
        // panel.
        if (static_cast<size_t>(stack->nowStackSize()) >= before) break;
    }
    std::vector<WidgetPushData>& cache = cacheWidgets();
    // Requests still waiting from before are kept and come after the new ones.
    cache.insert(cache.begin(), taken.begin(), taken.end());
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    WidgetManager* stack = WidgetManager::Instance();
    // Worked out before the push, which empties the list and fills the stack.
    const bool result = !cacheWidgets().empty() && (!stack || stack->nowStackSize() == 0);
    if (pushCache) PushCacheWidgets();
    return result;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) {
        engine::LogError(
            "No panel stack in this scene to reopen the remembered panels; they stay remembered");
        return;
    }
    std::vector<WidgetPushData> reopen;
    // Swapped out first, so the loop walks its own list even if a push leads to new requests being
    // remembered.
    reopen.swap(cacheWidgets());
    for (const WidgetPushData& request : reopen) {
        if (!stack->GetWidgetData(request.id)) {
            engine::LogWarning("Remembered panel " + WidgetNameText(request.id) +
                               " has no row in this scene's panel table; skipped");
            continue;
        }
        request.Push();
    }
}

void WidgetPopAndCacheButton::OnButtonClick() {
    if (!cacheWidgets().empty())
        CheckPushCacheWidgets(true);
    else
        CacheWidgets();
}

void WidgetPopAndCacheButton::Reset() {
    button = GetComponent<engine::Button>();
}

void WidgetPopAndCacheButton::Start() {
    if (!button) {
        engine::LogError("WidgetPopAndCacheButton on " + gameObject()->name + " has no button", this);
        return;
    }
    // Remembers which button got the listener, so OnDestroy removes it from that one even if the
    // public field has changed since.
    boundButton_ = button;
    engine::Ref<WidgetPopAndCacheButton> self(this);
    clickListener_ = button->onClick.AddListener([self] {
        if (self) self->OnButtonClick();
    });
}

void WidgetPopAndCacheButton::OnDestroy() {
    if (boundButton_ && clickListener_) boundButton_->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

void WidgetPopAndCacheButton::Describe(engine::TypeBuilder<WidgetPopAndCacheButton>& t) {
    t.Base<engine::Script>();
    t.Field("button", &WidgetPopAndCacheButton::button);
    t.Method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick);
    t.Method("Reset", &WidgetPopAndCacheButton::Reset);
}

}  // namespace Norvik::Widget
