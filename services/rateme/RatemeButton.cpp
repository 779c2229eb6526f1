/*
 * Hands a pointer release on the button to SDKManager, which shows the rating page; without a
 * manager nothing happens.
 */
#include "services/rateme/RatemeButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/SDKManager.h"

void RatemeButton::OnPointerUp(engine::PointerEventData&) {
    ShowGameRatePage();
}

void RatemeButton::ShowGameRatePage() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
}

void RatemeButton::Describe(engine::TypeBuilder<RatemeButton>& t) {
    t.Base<engine::Script>();
}
