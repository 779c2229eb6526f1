/*
 * Answers axis reads for one world, asking the device first and the registered virtual axes after
 * it. Each name has weak references to its axes plus a count of the pressed ones; Register shares
 * that count with the axis value and Unregister takes it back. GetAxis relies on the count to skip
 * the list.
 */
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
    NameEntry& entry = byName_[axis->name];
    std::erase_if(entry.axes, [](const std::weak_ptr<VirtualAxis>& w) { return w.expired(); });
    entry.axes.push_back(axis);
    axis->value.pressedCount_ = entry.pressed;
    // The axis may already be non-zero when it joins, so its press is added here; with a count of
    // 0, GetAxis would never look at it.
    if (axis->value.pressed()) ++*entry.pressed;
}

void TouchAxisRegistry::Unregister(const std::shared_ptr<VirtualAxis>& axis) {
    if (!axis) return;
    auto it = byName_.find(axis->name);
    if (it == byName_.end()) return;
    NameEntry& entry = it->second;
    bool found = false;
    std::erase_if(entry.axes, [&](const std::weak_ptr<VirtualAxis>& w) {
        bool self = w.lock() == axis;
        found = found || self;
        return w.expired() || self;
    });
    // An axis is subtracted only if it was in this list and still shares this count, so
    // unregistering twice cannot lower the count twice.
    if (found && axis->value.pressedCount_ == entry.pressed) {
        if (axis->value.pressed()) --*entry.pressed;
        axis->value.pressedCount_.reset();
    }
    if (entry.axes.empty()) byName_.erase(it);
}

bool TouchAxisRegistry::IsRegistered(const std::shared_ptr<VirtualAxis>& axis) const {
    if (!axis) return false;
    auto it = byName_.find(axis->name);
    return it != byName_.end() && std::any_of(it->second.axes.begin(), it->second.axes.end(),
                                              [&](const std::weak_ptr<VirtualAxis>& w) { return w.lock() == axis; });
}

float TouchAxisRegistry::GetAxis(std::string_view name) const {
    // Unset-up names are normal here (most axes are only virtual), so ask quietly first.
    if (engine::Input::HasAxis(name)) {
        float device = engine::Input::GetAxis(name);
        if (std::fabs(device) > kThreshold) return device;
    }
    auto it = byName_.find(name);
    if (it == byName_.end() || *it->second.pressed <= 0) return 0.0f;
    // The count tells that something is pressed but not which axis, so values 0, 0.3 and 0.9 give
    // 0.3.
    for (const auto& w : it->second.axes) {
        auto axis = w.lock();
        if (axis && axis->value.pressed()) return axis->value;
    }
    return 0.0f;
}

}  // namespace kits
