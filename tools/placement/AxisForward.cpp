/*
 * Update re-aims the object every frame through LookForwardWithAxis, which does nothing while no
 * target is set.
 */
#include "tools/placement/AxisForward.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

void AxisForward::Update() {
    LookForwardWithAxis();
}

void AxisForward::LookForwardWithAxis() {
    if (!targetTransform) return;
    engine::Transform* t = transform();
    t->LookAt(*targetTransform, t->root()->up());
    // LookAt has just replaced the rotation, so this turn starts from a fresh aim and does not
    // build up over frames.
    t->Rotate(engine::Vector3(0, 0, rotationAdjust), engine::Space::Self);
}

void AxisForward::Describe(engine::TypeBuilder<AxisForward>& t) {
    t.Base<engine::Script>();
    t.Field("targetTransform", &AxisForward::targetTransform);
    t.Field("rotationAdjust", &AxisForward::rotationAdjust);
    t.Method("LookForwardWithAxis", &AxisForward::LookForwardWithAxis);
}
