/*
 * Answers a component's questions from the game object that owns it, and passes a Behaviour's
 * on/off switch to the current world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

std::string Component::GetName() const { return gameObject_ ? gameObject_->name : std::string(); }

// Returns a reference into the owner, so unlike GetName it has no empty fallback: the component
// must already be attached.
const std::string& Component::tag() const { return gameObject_->tag; }

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->tag == t; }

const TypeInfo* Component::GetTypeInfo() const { return TypeRegistry::Global().TypeOf(*this); }

bool Component::SendMessage(std::string_view method, const MethodArg& arg, SendMessageOptions options) const {
    return gameObject_->SendMessage(method, arg, options);
}

void Component::Describe(TypeBuilder<Component>&) {}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the world is told, so IsEnabledSelf already gives the new answer during that
    // call.
    enabled_ = on;
    World* world = World::TryCurrent();
    // With no current world only the flag changes.
    if (!world) return;
    if (on)
        world->EnableComponent(this);
    else
        world->DisableComponent(this, false);
}

void Behaviour::Describe(TypeBuilder<Behaviour>& t) {
    t.Base<Component>();
    t.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}

}  // namespace engine
