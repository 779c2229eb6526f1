#pragma once
// A street lamp's light pool on the ground: projected only while the lamp itself is seen.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Projector;
}

class LampCull : public engine::Script {
public:
    engine::Ref<engine::Projector> light;

    void Start() override;
    void OnBecameVisible();
    void OnBecameInvisible();

    static void Describe(engine::TypeBuilder<LampCull>& t);

private:
    void SetPool(bool on);
};
