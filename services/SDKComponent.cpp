/*
 * Publishes the script base and the component's overridable hooks under text names; a call through
 * these base member pointers still reaches an override.
 */
#include "services/SDKComponent.h"

#include "engine/reflect/TypeBuilder.h"

void SDKComponent::Describe(engine::TypeBuilder<SDKComponent>& t) {
    t.Base<engine::Script>();
    t.Method("FreashData", &SDKComponent::FreashData);
    t.Method("TwPostSucceeded", &SDKComponent::TwPostSucceeded);
    t.Method("FBPostSucceeded", &SDKComponent::FBPostSucceeded);
    t.Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
}
