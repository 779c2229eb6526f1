#pragma once
// The touch kit's registry of virtual axes, one per world. Controls register their axes while
// enabled; several may share a name. It holds the axes weakly, so a control that dies without
// unregistering leaves nothing behind.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/StringMap.h"
#include "kits/touch/VirtualAxis.h"

namespace engine {
class World;
}

namespace kits {

class TouchAxisRegistry {
public:
    // Magnitudes at or below this count as "not pressed".
    static constexpr float kThreshold = AxisValue::kThreshold;

    explicit TouchAxisRegistry(engine::World&) {}

    // The current world's registry; null without a world.
    static TouchAxisRegistry* Current();

    // Registering an axis twice keeps its first place.
    void Register(const std::shared_ptr<VirtualAxis>& axis);
    void Unregister(const std::shared_ptr<VirtualAxis>& axis);
    bool IsRegistered(const std::shared_ptr<VirtualAxis>& axis) const;

    // The device's axis of that name when it is non-zero, else the first registered axis of that
    // name (in registration order) that is non-zero, else 0.
    float GetAxis(std::string_view name) const;

private:
    using AxisList = std::vector<std::weak_ptr<VirtualAxis>>;
    // By the name an axis had when registered; each list in registration order, with the number
    // of its axes that are pressed. Every vehicle asks for its axes several times a frame, and
    // many controls share a name, so an unpressed name must not walk its list.
    struct NameEntry {
        AxisList axes;
        std::shared_ptr<int> pressed = std::make_shared<int>(0);
    };
    engine::StringMap<NameEntry> byName_;
};

}  // namespace kits
