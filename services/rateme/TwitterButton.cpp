/*
 * Hands a pointer release on the button to SDKManager, which opens the page; without a manager
 * nothing happens.
 */
#include "services/rateme/TwitterButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/SDKManager.h"

void TwitterButton::OnPointerUp(engine::PointerEventData&) {
    OpenTwitter();
}

void TwitterButton::OpenTwitter() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenTwitter();
}

void TwitterButton::Describe(engine::TypeBuilder<TwitterButton>& t) {
    t.Base<engine::Script>();
}
