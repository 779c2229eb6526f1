#pragma once
// An on/off widget. A click flips it; in a group, switching one on switches the others off, and
// unless the group allows it the last one on can't be switched off. `graphic` (the check mark)
// fades in while on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    EventOf<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Ref<ToggleGroup> group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Describe(TypeBuilder<Toggle>& t);

private:
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);
    void JoinGroup(ToggleGroup* group);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> joined_;  // the group this toggle is listed in
};

}  // namespace engine
