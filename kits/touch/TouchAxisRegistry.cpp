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
    AxisList& list = byName_[axis->name];
    std::erase_if(list, [](const std::weak_ptr<VirtualAxis>& w) { return w.expired(); });
    list.push_back(axis);
}

void TouchAxisRegistry::Unregister(const std::shared_ptr<VirtualAxis>& axis) {
    if (!axis) return;
    auto it = byName_.find(axis->name);
    if (it == byName_.end()) return;
    std::erase_if(it->second, [&](const std::weak_ptr<VirtualAxis>& w) { return w.expired() || w.lock() == axis; });
    if (it->second.empty()) byName_.erase(it);
}

bool TouchAxisRegistry::IsRegistered(const std::shared_ptr<VirtualAxis>& axis) const {
    if (!axis) return false;
    auto it = byName_.find(axis->name);
    return it != byName_.end() && std::any_of(it->second.begin(), it->second.end(),
                                              [&](const std::weak_ptr<VirtualAxis>& w) { return w.lock() == axis; });
}

float TouchAxisRegistry::GetAxis(std::string_view name) const {
    // Unset-up names are normal here (most axes are only virtual), so ask quietly first.
    if (engine::Input::HasAxis(name)) {
        float device = engine::Input::GetAxis(name);
        if (std::fabs(device) > kThreshold) return device;
    }
    auto it = byName_.find(name);
    if (it == byName_.end()) return 0.0f;
    for (const auto& w : it->second) {
        auto axis = w.lock();
        if (axis && std::fabs(axis->value) > kThreshold) return axis->value;
    }
    return 0.0f;
}

}  // namespace kits
