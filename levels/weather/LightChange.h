#pragma once
// A disco light: its colour runs red, green, blue and back again for as long as it lives.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Light;
}

class LightChange : public engine::Script {
public:
    static constexpr float kStepSeconds = 0.5f;

    engine::Ref<engine::Light> slight;

    void Start() override;

    static void Describe(engine::TypeBuilder<LightChange>& t);
};
