#pragma once
// A driver figure that leans into turns: its animator cross-fades to "DriveTurnRight",
// "DriveTurnLeft" or "IdleDrive" with the touch controls' steering, each once.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Animator;
}

class DriverMan : public engine::Script {
public:
    engine::Ref<engine::Animator> animator;  // the one on this object when unset
    float oldAxis = 0.0f;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DriverMan>& t);
};

// A steered part (a tiller, a wheel on a shaft) turned with the older virtual input's steering:
// its yaw follows 10 x "Horizontal" at no more than 50 degrees a second.
class TLJHear : public engine::Script {
public:
    float nowangel = 0.0f;
    void Update() override;
    static void Describe(engine::TypeBuilder<TLJHear>& t);
};
