#pragma once
// Turns its object about the vertical axis every frame so that its front faces the target (the
// main camera by default); height differences are ignored. With `direction` -1 it turns its back.
// A target straight above or below leaves the facing as it was.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class FaceToMainCamera : public engine::Script {
public:
    bool requireMainCamera = true;
    engine::Ref<engine::Transform> target;
    int direction = 1;
    engine::Vector3 targetForward;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FaceToMainCamera>& t);
};
