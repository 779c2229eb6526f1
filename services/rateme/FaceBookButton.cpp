/*
 * Hands a pointer release on the button to SDKManager, which opens the page; without a manager
 * nothing happens.
 */
#include "services/rateme/FaceBookButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/SDKManager.h"

void FaceBookButton::OnPointerUp(engine::PointerEventData&) {
    OpenFacebook();
}

void FaceBookButton::OpenFacebook() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenFacebook();
}

void FaceBookButton::Describe(engine::TypeBuilder<FaceBookButton>& t) {
    t.Base<engine::Script>();
}
