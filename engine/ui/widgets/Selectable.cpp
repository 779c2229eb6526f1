/*
 * Tracks whether a control is pressed, selected, under the pointer or disabled, and shows that on
 * a target graphic by tint or sprite. Event handlers only set flags and then call
 * DoStateTransition, which derives one state from them and changes the graphic if needed. Being
 * interactable takes both the control's own switch and the canvas groups above it, whose answer is
 * cached and refreshed in OnEnable and Update.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) {
        // Otherwise the control could come back looking pressed. pointerInside_ is kept, so the
        // highlight can return when it is switched on again.
        pointerDown_ = false;
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    DoStateTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && groupsAllowed_; }

// Several flags can be set at once and the first match wins: a control that is pressed, selected
// and under the pointer shows Pressed, then Selected after release, not Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when the control is not interactable; the state stays Disabled because that is
    // tested first.
    pointerDown_ = true;
    DoStateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    DoStateTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    DoStateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    DoStateTransition(false);
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    DoStateTransition(false);
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    DoStateTransition(false);
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Update may not have run while the control was disabled, so the cached answer can be old.
    groupsAllowed_ = CanvasGroup::InheritedInteractable(gameObject());
    DoStateTransition(true);
}

void Selectable::OnDisable() {
    // Cleared here so that a control disabled in mid-press does not come back pressed or
    // highlighted.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    DoStateTransition(true);
}

// An override in a subclass must call this, or a group change goes unnoticed until the next
// OnEnable.
void Selectable::Update() {
    // Canvas groups above may change at any time; follow them.
    bool allowed = CanvasGroup::InheritedInteractable(gameObject());
    if (allowed != groupsAllowed_) {
        groupsAllowed_ = allowed;
        DoStateTransition(false);
    }
}

void Selectable::DoStateTransition(bool instant) {
    SelectionState state = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    // An instant transition is applied even when the state is unchanged, so OnEnable sets the look
    // again.
    if (state == shown_ && !instant) return;
    // Recorded before the target is checked, so a graphic assigned later is first painted at the
    // next state change or instant transition.
    shown_ = state;
    Graphic* target = targetGraphic.get();
    if (!target) return;
    if (transition == Transition::ColorTint) {
        Color tint = colors.normalColor;
        switch (state) {
            case SelectionState::Normal: tint = colors.normalColor; break;
            case SelectionState::Highlighted: tint = colors.highlightedColor; break;
            case SelectionState::Pressed: tint = colors.pressedColor; break;
            case SelectionState::Selected: tint = colors.selectedColor; break;
            case SelectionState::Disabled: tint = colors.disabledColor; break;
        }
        target->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        auto* image = ComponentCast<Image>(target);
        if (!image) return;
        std::shared_ptr<Sprite> sprite;
        switch (state) {
            // The sprite stays empty, which removes the override left by the previous state.
            case SelectionState::Normal: break;
            case SelectionState::Highlighted: sprite = spriteState.highlightedSprite; break;
            case SelectionState::Pressed: sprite = spriteState.pressedSprite; break;
            case SelectionState::Selected: sprite = spriteState.selectedSprite; break;
            case SelectionState::Disabled: sprite = spriteState.disabledSprite; break;
        }
        image->overrideSprite = sprite;
    }
}

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Base<UIBehaviour>();
    // Goes through the setter, so a write also drops the selection and updates the look; the plain
    // fields below take effect at the next transition.
    t.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    t.Field("spriteState", &Selectable::spriteState);
    t.Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
