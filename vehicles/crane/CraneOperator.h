#pragma once
// The crane's operator figure: its two levers mirror the crane's inputs, and its idle animation
// figure is hidden while the crane is worked.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class CraneControl;

class CraneOperator : public engine::Script {
public:
    static constexpr const char* kAnimatorType = "AnimatorIKControl";

    engine::Ref<CraneControl> targetCrane;
    engine::Vector2 craneRotationInput;
    engine::Vector2 handerStretchInput;
    engine::Ref<engine::Transform> rotationHandler;
    engine::Ref<engine::Transform> stretchHandler;
    engine::Vector3 rotationHandlerTargetRotation;
    engine::Vector3 stretchHandlerTargetRotation;
    float handlerAngle = 0.0f;
    engine::Ref<engine::Component> craneOperatorAnimator;  // the figure's inverse-kinematics animator

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CraneOperator>& t);

private:
    void ShowAnimatorFigure(bool shown);
    bool warnedOwnObject_ = false;
};
