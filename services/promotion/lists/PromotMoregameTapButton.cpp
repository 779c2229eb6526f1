/*
 * Switches a tab button between its on and off looks by swapping the picture and the label colour.
 */
#include "services/promotion/lists/PromotMoregameTapButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace PromotSystem {

void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    // Picture and label are each optional: a button lacking one still shows its state through the
    // other.
    if (stateImage) stateImage->sprite = flag ? onStateSprite : offStateSprite;
    if (stateLable) stateLable->color = flag ? onStateLableColor : offStateLableColor;
}

// The registered names are plain strings, so renaming a member leaves the name it is registered
// under unchanged.
void PromotMoregameTapButton::Describe(engine::TypeBuilder<PromotMoregameTapButton>& t) {
    t.Base<engine::Script>();
    t.Field("onClickEvent", &PromotMoregameTapButton::onClickEvent);
    t.Field("stateImage", &PromotMoregameTapButton::stateImage);
    t.Field("onStateSprite", &PromotMoregameTapButton::onStateSprite);
    t.Field("offStateSprite", &PromotMoregameTapButton::offStateSprite);
    t.Field("stateLable", &PromotMoregameTapButton::stateLable);
    t.Field("onStateLableColor", &PromotMoregameTapButton::onStateLableColor);
    t.Field("offStateLableColor", &PromotMoregameTapButton::offStateLableColor);
    t.Method("InvokeClickEvent", &PromotMoregameTapButton::InvokeClickEvent);
}

}  // namespace PromotSystem
