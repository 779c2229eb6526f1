/*
 * Copies from target to current transforms in two separate halves, position and rotation, each
 * with its own space and factors. Update runs TrackInfo every frame, and a half is skipped while
 * either of its two transforms is missing. The scaled values stay readable in targetPositionValue
 * and targetRotaitionValue.
 */
#include "tools/placement/TransformTrack.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

using engine::Quaternion;
using engine::Vector3;

void TransformTrack::Update() {
    TrackInfo();
}

void TransformTrack::TrackInfo() {
    if (currentPositionTransform && targetTrackPositionTransform) {
        const bool local = trackPositionUseLocalSpace;
        // The same space is used to read and to write, so in local mode the copy is relative to
        // each object's own parent.
        Vector3 v =
            local ? targetTrackPositionTransform->localPosition() : targetTrackPositionTransform->position();
        // Holds the unscaled reading; when both halves run, the rotation reading replaces this
        // one.
        tempValue = v;
        // A target at (3, 4, 5) with factors (1, 0, -1) gives (3, 0, -5); the moved object's own
        // coordinates are not kept on any axis.
        targetPositionValue = Vector3::Scale(v, trackPositionFlag);
        local ? currentPositionTransform->SetLocalPosition(targetPositionValue)
              : currentPositionTransform->SetPosition(targetPositionValue);
    }
    if (currentRotationTransform && targetTrackRotationTransform) {
        const bool local = trackRotationUseLocalSpace;
        Vector3 v = local ? targetTrackRotationTransform->localEulerAngles()
                          : targetTrackRotationTransform->eulerAngles();
        tempValue = v;
        // The factor works on the reported angle, so a fraction depends on how the angle is
        // expressed: 350 and -10 are the same turn, but halved they become 175 and -5.
        targetRotaitionValue = Vector3::Scale(v, trackRotationFlag);
        const Quaternion q = Quaternion::Euler(targetRotaitionValue);
        local ? currentRotationTransform->SetLocalRotation(q) : currentRotationTransform->SetRotation(q);
    }
}

// Fills in only the receiving side; TrackInfo does nothing until a target is assigned.
void TransformTrack::Reset() {
    currentPositionTransform = transform();
    currentRotationTransform = transform();
}

void TransformTrack::Describe(engine::TypeBuilder<TransformTrack>& t) {
    t.Base<engine::Script>();
    t.Field("targetTrackPositionTransform", &TransformTrack::targetTrackPositionTransform);
    t.Field("currentPositionTransform", &TransformTrack::currentPositionTransform);
    t.Field("trackPositionFlag", &TransformTrack::trackPositionFlag);
    t.Field("trackPositionUseLocalSpace", &TransformTrack::trackPositionUseLocalSpace);
    t.Field("targetPositionValue", &TransformTrack::targetPositionValue);
    t.Field("targetTrackRotationTransform", &TransformTrack::targetTrackRotationTransform);
    t.Field("currentRotationTransform", &TransformTrack::currentRotationTransform);
    t.Field("trackRotationFlag", &TransformTrack::trackRotationFlag);
    t.Field("trackRotationUseLocalSpace", &TransformTrack::trackRotationUseLocalSpace);
    t.Field("targetRotaitionValue", &TransformTrack::targetRotaitionValue);
    t.Field("tempValue", &TransformTrack::tempValue);
    t.Method("TrackInfo", &TransformTrack::TrackInfo);
    t.Method("Reset", &TransformTrack::Reset);
}
