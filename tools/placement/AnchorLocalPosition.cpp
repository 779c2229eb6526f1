/*
 * Sets the object's local position while keeping its direct children where they stand in the
 * world. Both moves share targetPosition: the anchor form computes it and then hands over to the
 * other.
 */
#include "tools/placement/AnchorLocalPosition.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    // Scaled per axis: (2, 4, 6) with anchor (1, 0, 1) gives (2, 0, 6). This overwrites a
    // targetPosition set by hand.
    targetPosition = engine::Vector3::Scale(transform()->localPosition(), anchorValue);
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    engine::Transform* t = transform();
    const engine::Vector3 before = t->position();
    t->SetLocalPosition(targetPosition);
    // Measured in world space, since a rotated or scaled parent makes the world step differ from
    // the local one.
    const engine::Vector3 moved = t->position() - before;
    for (engine::Transform* child : t->children()) child->SetPosition(child->position() - moved);
}

void AnchorLocalPosition::Reset() {
    // A move to the target right after this leaves the object in place.
    targetPosition = transform()->localPosition();
}

void AnchorLocalPosition::Describe(engine::TypeBuilder<AnchorLocalPosition>& t) {
    t.Base<engine::Script>();
    t.Field("anchorValue", &AnchorLocalPosition::anchorValue);
    t.Field("targetPosition", &AnchorLocalPosition::targetPosition);
    t.Method("SetToAnchorPositionWithoutChangeChildren",
             &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren);
    t.Method("SetToTargetPositionWithoutChangeChildren",
             &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
    t.Method("Reset", &AnchorLocalPosition::Reset);
}
