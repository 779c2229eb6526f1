#pragma once
// An older throttle button: while pressed it sets its axis in the standard input package's
// virtual registry to +1 with the gear toggle on, -1 with it off, and to 0 on release.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Toggle;
}

class ThrottleCtrl1 : public engine::Script {
public:
    std::string Name = "Vertical";
    engine::Ref<engine::Toggle> gears;

    void OnThrottleDown();
    void OnThrottleUp();

    static void Describe(engine::TypeBuilder<ThrottleCtrl1>& t);
};
