/*
 * Compares one axis of a transform quantity with targetValue and keeps the results for which the
 * comparison holds. Each public pass hands CullBy a reader function and an axis; CullBy runs Pass,
 * which calls CompareFloat for each result. targetValue and flag are read when a pass runs, so
 * both must be set before it. Passes add up: greater than 1, then less than 5, leaves the values
 * between 1 and 5.
 */
#include "tools/selection/SelectorTransformCondition.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using engine::Transform;
using engine::Vector3;

namespace {
Vector3 LocalPosition(Transform& t) { return t.localPosition(); }
Vector3 WorldAngles(Transform& t) { return t.eulerAngles(); }
Vector3 LocalScale(Transform& t) { return t.localScale(); }
}  // namespace

bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    switch (flag) {
        case -1: return a < b;
        // Equality is exact, with no tolerance: 1.001 does not equal 1.
        case 0: return a == b;
        case 1: return a > b;
        default: return false;
    }
}

void SelectorTransformCondition::CullBy(Vector3 (*quantity)(Transform&), int axis) {
    // No BeginCull is needed, as Pass itself returns without a selector and leaves out missing
    // entries.
    Pass([&](engine::Component& c) {
        Vector3 v = quantity(*c.transform());
        float value = axis == 0 ? v.x : axis == 1 ? v.y : v.z;
        // With targetValue 2 and flag 1, the values 1, 2 and 3 leave just the 3.
        return CompareFloat(value, targetValue, flag);
    });
}

void SelectorTransformCondition::CullTranformLocalPositionX() { CullBy(LocalPosition, 0); }
void SelectorTransformCondition::CullTranformLocalPositionY() { CullBy(LocalPosition, 1); }
void SelectorTransformCondition::CullTranformLocalPositionZ() { CullBy(LocalPosition, 2); }
void SelectorTransformCondition::CullTranformLocalRotationX() { CullBy(WorldAngles, 0); }
void SelectorTransformCondition::CullTranformLocalRotationY() { CullBy(WorldAngles, 1); }
void SelectorTransformCondition::CullTranformLocalRotationZ() { CullBy(WorldAngles, 2); }
void SelectorTransformCondition::CullTranformLocalScaleX() { CullBy(LocalScale, 0); }
void SelectorTransformCondition::CullTranformLocalScaleY() { CullBy(LocalScale, 1); }
void SelectorTransformCondition::CullTranformLocalScaleZ() { CullBy(LocalScale, 2); }

void SelectorTransformCondition::Describe(engine::TypeBuilder<SelectorTransformCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("targetValue", &SelectorTransformCondition::targetValue);
    t.Field("flag", &SelectorTransformCondition::flag);
    using S = SelectorTransformCondition;
    // The passes are registered one by one because this class does not override CullResult, so the
    // inherited "Cull Result" removes nothing here.
    t.Method("CullTranformLocalPositionX", &S::CullTranformLocalPositionX);
    t.Method("CullTranformLocalPositionY", &S::CullTranformLocalPositionY);
    t.Method("CullTranformLocalPositionZ", &S::CullTranformLocalPositionZ);
    t.Method("CullTranformLocalRotationX", &S::CullTranformLocalRotationX);
    t.Method("CullTranformLocalRotationY", &S::CullTranformLocalRotationY);
    t.Method("CullTranformLocalRotationZ", &S::CullTranformLocalRotationZ);
    t.Method("CullTranformLocalScaleX", &S::CullTranformLocalScaleX);
    t.Method("CullTranformLocalScaleY", &S::CullTranformLocalScaleY);
    t.Method("CullTranformLocalScaleZ", &S::CullTranformLocalScaleZ);
}
