#pragma once
// Base of the widgets the player presses (buttons, toggles, input fields, scrollbars, drop-downs):
// interactable state, the state the pointer puts it in, and the transition that shows it on the
// target graphic. Canvas groups above that are not interactable make it non-interactable too.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/widgets/ColorBlock.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/SpriteState.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable itself and under canvas groups that allow it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<Selectable>& t);

protected:
    // Shows the current state on the target graphic; `instant` skips the fade.
    void DoStateTransition(bool instant);

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool groupsAllowed_ = true;
};

}  // namespace engine
