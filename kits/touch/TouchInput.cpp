/*
 * Forwards each call to the current world's registry, looked up anew every time; without a world,
 * reads give 0 and registering or unregistering does nothing.
 */
#include "kits/touch/TouchInput.h"

#include "kits/touch/TouchAxisRegistry.h"

namespace kits {

float TouchInput::GetAxis(std::string_view name) {
    auto* r = TouchAxisRegistry::Current();
    return r ? r->GetAxis(name) : 0.0f;
}

void TouchInput::RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) {
    if (auto* r = TouchAxisRegistry::Current()) r->Register(axis);
}

void TouchInput::UnregisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) {
    if (auto* r = TouchAxisRegistry::Current()) r->Unregister(axis);
}

}  // namespace kits
