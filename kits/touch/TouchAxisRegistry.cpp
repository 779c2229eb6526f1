#include "kits/touch/TouchAxisRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace kits {

TouchAxisRegistry* TouchAxisRegistry::Current() {
    engine::World* w = engine::World::TryCurrent();
    return w ? &w->GetSystem<TouchAxisRegistry>() : nullptr;
}

void TouchAxisRegistry::Register(const std::shared_ptr<VirtualAxis>& axis) {
    if (!axis || IsRegistered(axis)) return;
    std::erase_if(axes_, [](const std::weak_ptr<VirtualAxis>& w) { return w.expired(); });
    axes_.push_back(axis);
}

void TouchAxisRegistry::Unregister(const std::shared_ptr<VirtualAxis>& axis) {
    std::erase_if(axes_, [&](const std::weak_ptr<VirtualAxis>& w) { return w.expired() || w.lock() == axis; });
}

bool TouchAxisRegistry::IsRegistered(const std::shared_ptr<VirtualAxis>& axis) const {
    return std::any_of(axes_.begin(), axes_.end(), [&](const std::weak_ptr<VirtualAxis>& w) { return w.lock() == axis; });
}

float TouchAxisRegistry::GetAxis(std::string_view name) const {
    // Unset-up names are normal here (most axes are only virtual), so ask quietly first.
    if (engine::Input::HasAxis(name)) {
        float device = engine::Input::GetAxis(name);
        if (std::fabs(device) > kThreshold) return device;
    }
    for (const auto& w : axes_) {
        auto axis = w.lock();
        if (axis && axis->name == name && std::fabs(axis->value) > kThreshold) return axis->value;
    }
    return 0.0f;
}

}  // namespace kits
