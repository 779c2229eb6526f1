/*
 * SetTOGround drives the work: it switches the object off, searches for ground through the
 * GetGroundPosition overloads, and places the object on the result. The overloads narrow down to
 * one static ray search, and the member version in between can also tilt the object. When asked
 * to, SetTOGround first lets the ground object snap itself and then searches again.
 */
#include "tools/props/SetGroundPosition.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

using engine::Vector3;

void SetGroundPosition::Awake() {
    if (setTOGroundInAwake) SetTOGround();
}

void SetGroundPosition::Start() {
    if (setTOGroundStart) SetTOGround();
}

Vector3 SetGroundPosition::GetGroundPosition(Vector3 source, float detectOffset, unsigned layerMask, Vector3& normal,
                                             engine::Collider*& hitCollider, GroundPositionType type) {
    Vector3 result = source;
    // It has to be lowest(), not min(): min() is the smallest positive float, and ground at a
    // negative height would then lose against it.
    float best = std::numeric_limits<float>::lowest();
    normal = Vector3(0, 0, 0);
    hitCollider = nullptr;
    auto hits = engine::Physics::RaycastAll(source + Vector3::up() * detectOffset, Vector3::down(), 2 * detectOffset,
                                            layerMask, engine::QueryTriggerInteraction::Ignore);
    // Example with source height 2 and detectOffset 1: the ray runs from 3 down to 1. With hits at
    // 2.5 and 1.5, Higher and Both return 2.5 and Lower returns 1.5. A hit exactly at the source
    // height passes every type.
    for (const auto& hit : hits) {
        if (!hit.collider || hit.collider->isTrigger()) continue;
        if (type == GroundPositionType::Lower && hit.point.y > source.y) continue;
        if (type == GroundPositionType::Higher && hit.point.y < source.y) continue;
        if (hit.point.y < best) continue;
        result = hit.point;
        normal = hit.normal;
        hitCollider = hit.collider;
        best = hit.point.y;
    }
    return result;
}

Vector3 SetGroundPosition::GetGroundPosition(Vector3 source, float detectOffset, unsigned layerMask,
                                             engine::Collider*& hitCollider, GroundPositionType type) {
    Vector3 normal;
    return GetGroundPosition(source, detectOffset, layerMask, normal, hitCollider, type);
}

// Despite its name this overload can change the object: with setUpDirection on, a hit also rotates
// it, even for a caller that wants just the point.
Vector3 SetGroundPosition::GetGroundPosition(Vector3 source, engine::Collider*& groundCollider,
                                             GroundPositionType type) {
    Vector3 normal;
    Vector3 found = GetGroundPosition(source, static_cast<float>(groundDetectOffset), groundLayer.value, normal,
                                      groundCollider, type);
    // Without a hit there is no normal to tilt to; the object keeps its rotation.
    if (setUpDirection && groundCollider) {
        // The first rotation aligns the object's up with the normal but may shift its heading. The
        // second turns about the object's own up axis, so the heading is corrected without losing
        // the tilt.
        engine::Transform* t = transform();
        float yaw = t->eulerAngles().y;
        t->SetRotation(engine::Quaternion::FromToRotation(t->up(), normal) * t->rotation());
        float turned = t->eulerAngles().y;
        t->SetRotation(t->rotation() * engine::Quaternion::AngleAxis(yaw - turned, Vector3::up()));
    }
    return found;
}

Vector3 SetGroundPosition::GetGroundPosition(Vector3 source, GroundPositionType type) {
    engine::Collider* ignored = nullptr;
    return GetGroundPosition(source, ignored, type);
}

void SetGroundPosition::SetTOGround() {
    engine::GameObject* g = gameObject();
    const bool wasActive = g->activeSelf();
    g->SetActive(false);  // its own colliders must not count as ground
    engine::Collider* ground = nullptr;
    Vector3 found = GetGroundPosition(transform()->position(), ground, positionType);
    // The ground object may have moved, so the first hit is out of date and the search runs again.
    // That search also overwrites ground; if it finds nothing, this object stays where it is. At
    // depth 8 an object still snaps itself but no longer asks its ground to.
    if (ground && checkGroudObject && depth_ < 8) {
        if (auto* other = ground->GetComponentInParent<SetGroundPosition>(); other && other != this) {
            ++other->depth_;
            other->SetTOGround();
            --other->depth_;
            found = GetGroundPosition(transform()->position(), ground, positionType);
        }
    }
    // Without ground the object stays put: lifting it by upOffset each run would make it climb.
    groundPosiiton = ground ? found + Vector3::up() * upOffset : transform()->position();
    transform()->SetPosition(groundPosiiton);
    // The earlier state is restored rather than simply switched on, so an inactive object stays
    // inactive.
    g->SetActive(wasActive);
}

void SetGroundPosition::Describe(engine::TypeBuilder<SetGroundPosition>& t) {
    t.Base<engine::Script>();
    t.Field("groundLayer", &SetGroundPosition::groundLayer);
    t.Field("groundDetectOffset", &SetGroundPosition::groundDetectOffset);
    t.Field("upOffset", &SetGroundPosition::upOffset);
    t.Field("setTOGroundInAwake", &SetGroundPosition::setTOGroundInAwake);
    t.Field("setTOGroundStart", &SetGroundPosition::setTOGroundStart);
    t.Field("setUpDirection", &SetGroundPosition::setUpDirection);
    t.Field("groundPosiiton", &SetGroundPosition::groundPosiiton);
    t.Field("checkGroudObject", &SetGroundPosition::checkGroudObject);
    t.Field("positionType", &SetGroundPosition::positionType);
    t.Method("SetTOGround", &SetGroundPosition::SetTOGround);
}
