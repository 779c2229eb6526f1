#pragma once
// Nine passes that keep results whose local position, world rotation or local scale on one axis
// compares with targetValue as flag says (-1 less, 0 equal, 1 greater; anything else keeps none).
#include "engine/math/Math.h"
#include "tools/selection/SelectorCondition.h"

class SelectorTransformCondition : public SelectorCondition {
public:
    float targetValue = 0.0f;
    int flag = 0;

    void CullTranformLocalPositionX();
    void CullTranformLocalPositionY();
    void CullTranformLocalPositionZ();
    void CullTranformLocalRotationX();
    void CullTranformLocalRotationY();
    void CullTranformLocalRotationZ();
    void CullTranformLocalScaleX();
    void CullTranformLocalScaleY();
    void CullTranformLocalScaleZ();

    static bool CompareFloat(float a, float b, int flag);

    static void Describe(engine::TypeBuilder<SelectorTransformCondition>& t);

private:
    void CullBy(engine::Vector3 (*quantity)(engine::Transform&), int axis);
};
