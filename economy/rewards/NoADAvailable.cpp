/*
 * Forwards a click to the shared no-ad tip, passing its own object along as the asker.
 */
#include "economy/rewards/NoADAvailable.h"

#include "economy/rewards/NoAdMessage.h"
#include "engine/reflect/TypeBuilder.h"

void NoADAvailable::OnClick() {
    NoAdMessage::Show(gameObject());
}

void NoADAvailable::Describe(engine::TypeBuilder<NoADAvailable>& t) {
    t.Base<engine::Script>();
    t.Method("OnClick", &NoADAvailable::OnClick);
}
