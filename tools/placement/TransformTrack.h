#pragma once
// Copies another object's position and rotation every frame, axis by axis scaled by a factor:
// 1 copies, 0 pins the axis to 0, -1 mirrors it.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"

class TransformTrack : public engine::Script {
public:
    engine::Ref<engine::Transform> targetTrackPositionTransform;
    engine::Ref<engine::Transform> currentPositionTransform;
    engine::Vector3 trackPositionFlag = engine::Vector3(1, 1, 1);
    bool trackPositionUseLocalSpace = false;
    engine::Vector3 targetPositionValue;

    engine::Ref<engine::Transform> targetTrackRotationTransform;
    engine::Ref<engine::Transform> currentRotationTransform;
    engine::Vector3 trackRotationFlag = engine::Vector3(1, 1, 1);
    bool trackRotationUseLocalSpace = false;
    engine::Vector3 targetRotaitionValue;

    engine::Vector3 tempValue;

    void Update() override;
    void TrackInfo();
    void Reset();

    static void Describe(engine::TypeBuilder<TransformTrack>& t);
};
