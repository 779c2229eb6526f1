#pragma once
// Copies the target's position and forward axis after all other per-frame work, and a part that
// copies the target's world pitch as its own local pitch every frame.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Transform;
}

class FixToTarget : public engine::Script {
public:
    engine::Ref<engine::Transform> target;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<FixToTarget>& t);
};

class RotateFollow : public engine::Script {
public:
    engine::Ref<engine::Transform> target;
    void Update() override;
    static void Describe(engine::TypeBuilder<RotateFollow>& t);
};
