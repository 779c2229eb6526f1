#include "vehicles/camera/SmoothFollowData.h"

#include "engine/reflect/TypeBuilder.h"

void SmoothFollowData::Describe(engine::TypeBuilder<SmoothFollowData>& t) {
    t.Field("name", &SmoothFollowData::name);
    t.Field("motionType", &SmoothFollowData::motionType);
    t.Field("distance", &SmoothFollowData::distance);
    t.Field("distanceDamping", &SmoothFollowData::distanceDamping);
    t.Field("rotationVec3Damping", &SmoothFollowData::rotationVec3Damping);
    t.Field("singleRotationDamping", &SmoothFollowData::singleRotationDamping);
    t.Field("usePositionDamping", &SmoothFollowData::usePositionDamping);
    t.Field("positionDamping", &SmoothFollowData::positionDamping);
    t.Field("useJumpRoateEffect", &SmoothFollowData::useJumpRoateEffect);
    t.Field("jumpRotateValue", &SmoothFollowData::jumpRotateValue);
    t.Field("jumpMaxAngle", &SmoothFollowData::jumpMaxAngle);
    t.Field("jumpMinAngle", &SmoothFollowData::jumpMinAngle);
    t.Field("useShake", &SmoothFollowData::useShake);
    t.Field("useLineRotate", &SmoothFollowData::useLineRotate);
    t.Field("rotateSpeed", &SmoothFollowData::rotateSpeed);
    t.Field("useLineMove", &SmoothFollowData::useLineMove);
    t.Field("lineMoveSpeed", &SmoothFollowData::lineMoveSpeed);
    t.Field("distanceScale", &SmoothFollowData::distanceScale);
    t.Field("angleOffset", &SmoothFollowData::angleOffset);
    t.Field("positionOffset", &SmoothFollowData::positionOffset);
    t.Field("isDetectWall", &SmoothFollowData::isDetectWall);
    t.Field("cullLayer", &SmoothFollowData::cullLayer);
}
