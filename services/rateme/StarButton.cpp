/*
 * Forwards pointer events to the star's handler: hovering carries the ID, a click does not, so
 * each star gives the same answer. Without a handler events are ignored.
 */
#include "services/rateme/StarButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/rateme/StarHandler.h"

void StarButton::OnPointerEnter(engine::PointerEventData&) {
    if (Handler) Handler->HoverStar(ID);
}

void StarButton::OnPointerExit(engine::PointerEventData&) {
    if (Handler) Handler->HoverExitStar(ID);
}

void StarButton::OnPointerClick(engine::PointerEventData&) {
    if (Handler) Handler->StarClicked();
}

void StarButton::Describe(engine::TypeBuilder<StarButton>& t) {
    t.Base<engine::Script>();
    t.Field("ID", &StarButton::ID);
    t.Field("Handler", &StarButton::Handler);
}
