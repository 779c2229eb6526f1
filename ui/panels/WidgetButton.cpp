/*
 * Ties a button to one panel on the WidgetManager stack. A click waits actionDelayTime, then
 * OnButtonClick pops if togglePushAndPopClick is set and the panel is on top, and otherwise pushes
 * widgetData. Start adds the listener and OnDestroy removes it, while Update keeps widgetStateItem
 * in step with the stack.
 */
#include "ui/panels/WidgetButton.h"

#include "engine/ui/widgets/Button.h"
#include "kits/tween/Tweens.h"
#include "ui/ThreeStateButton.h"
#include "ui/panels/WidgetManager.h"

namespace Norvik::Widget {

void WidgetButton::OnButtonClickWithDelay() {
    engine::Ref<WidgetButton> self(this);
    kits::Tweens::DelayedCall(
        actionDelayTime,
        [self] {
            if (self) self->OnButtonClick();
        },
        true)
        .SetOwner(this);
}

void WidgetButton::OnButtonClick() {
    // The top panel is checked when the delay ends, not at the click, so a stack change in between
    // decides whether this pops or pushes.
    if (togglePushAndPopClick && CheckTopWidget(widgetData.id))
        OnPopClick();
    else
        OnPushClick();
}

void WidgetButton::OnPopClick() {
    WidgetManager* stack = WidgetManager::Instance();
    if (stack && stack->nowStackSize() > 0) stack->Pop(true);
}

void WidgetButton::OnPushClick() {
    widgetData.Push();
}

bool WidgetButton::CheckTopWidget(WidgetName id) {
    WidgetManager* stack = WidgetManager::Instance();
    return stack && stack->CheckTopWidget(id);
}

void WidgetButton::Reset() {
    button = GetComponent<engine::Button>();
}

void WidgetButton::Start() {
    if (!button) return;
    // Remembered so that OnDestroy detaches from this same button even if the button field changes
    // later.
    boundButton_ = button;
    engine::Ref<WidgetButton> self(this);
    clickListener_ = button->onClick.AddListener([self] {
        if (self) self->OnButtonClickWithDelay();
    });
}

void WidgetButton::Update() {
    // Polled every frame, so the mark also follows pushes and pops made elsewhere.
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

void WidgetButton::OnDestroy() {
    if (boundButton_ && clickListener_) boundButton_->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

void WidgetButton::Describe(engine::TypeBuilder<WidgetButton>& t) {
    t.Base<engine::Script>();
    t.Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick);
    t.Field("actionDelayTime", &WidgetButton::actionDelayTime);
    t.Field("button", &WidgetButton::button);
    t.Field("widgetStateItem", &WidgetButton::widgetStateItem);
    t.Field("widgetData", &WidgetButton::widgetData);
    t.Method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay);
    t.Method("OnButtonClick", &WidgetButton::OnButtonClick);
    t.Method("OnPopClick", &WidgetButton::OnPopClick);
    t.Method("OnPushClick", &WidgetButton::OnPushClick);
    t.Method("Reset", &WidgetButton::Reset);
}

}  // namespace Norvik::Widget
