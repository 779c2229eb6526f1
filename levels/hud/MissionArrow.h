#pragma once
// The 3D arrow above the player vehicle that points at the level rule's chosen mission target:
// flat on its heading, tilted so that it reads from the chase camera (pitched when it points
// along the vehicle, rolled when it points sideways), and hidden when the target is very near or
// very far.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
}

class MissionArrow : public engine::Script {
public:
    static constexpr float kNearestShown = 10.0f;
    static constexpr float kFarthestShown = 500.0f;

    engine::Ref<engine::Transform> target;      // what the arrow sits on
    engine::Ref<engine::Transform> lookTarget;  // the mission target, re-chosen every second
    engine::Vector3 angleOffset;                // tilt in degrees, worked out each frame
    float value1 = 15.0f;                       // largest pitch
    float value2 = 20.0f;                       // largest roll
    bool show = true;
    std::shared_ptr<engine::Material> arrowMat;  // else the material of the arrow's renderer

    void ChangeColor(const engine::Color& color);

    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<MissionArrow>& t);
};
