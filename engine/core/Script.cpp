/*
 * Forwards a script's delayed calls to the current World, which keeps them keyed by script and
 * method name, and supplies the default per-frame hooks that mark themselves as idle.
 */
#include "engine/core/Script.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Script::Invoke(std::string_view method, float delay) { World::Current().AddInvoke(this, method, delay, -1.0f); }

void Script::InvokeRepeating(std::string_view method, float delay, float period) {
    // Clamping at zero keeps a repeating call distinct from the -1 period that Invoke passes.
    World::Current().AddInvoke(this, method, delay, std::max(0.0f, period));
}

void Script::CancelInvoke() { World::Current().CancelInvokes(this); }
void Script::CancelInvoke(std::string_view method) { World::Current().CancelInvokes(this, method); }
bool Script::IsInvoking() const { return World::Current().HasInvoke(this); }
bool Script::IsInvoking(std::string_view method) const { return World::Current().HasInvoke(this, method); }

// Sets bit 1, value 2; an override that calls this base hook sets it too.
void Script::Update() { idlePasses_ |= 1 << kUpdatePass; }
void Script::FixedUpdate() { idlePasses_ |= 1 << kFixedPass; }
void Script::LateUpdate() { idlePasses_ |= 1 << kLatePass; }

void Script::Describe(TypeBuilder<Script>& t) { t.Base<Behaviour>(); }

}  // namespace engine
