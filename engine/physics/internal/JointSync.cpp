// Joints: each becomes a Bullet constraint between the connected body (or the world) and its own
// body, made again whenever either body was rebuilt or a setting changed.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsImpl.h"

namespace engine {

using namespace physics_internal;

namespace {

btVector3 AnyPerpendicular(const btVector3& v) {
    btVector3 p = std::fabs(v.x()) < 0.9f ? btVector3(1, 0, 0) : btVector3(0, 1, 0);
    return (p - v * p.dot(v)).normalized();
}

// The joint's frame in its object's space: x along the axis, y along the secondary axis. Bullet's
// hinge turns about its frame's z, so a hinge frame is that basis turned to put the axis on z.
btQuaternion JointBasis(const Joint& joint) {
    btVector3 x = ToBt(joint.axis());
    x = x.length2() > 1e-12f ? x.normalized() : btVector3(1, 0, 0);
    btVector3 y(0, 0, 0);
    if (auto* character = dynamic_cast<const CharacterJoint*>(&joint)) {
        y = ToBt(character->swingAxis());
        y -= x * y.dot(x);
    }
    y = y.length2() > 1e-12f ? y.normalized() : AnyPerpendicular(x);
    btVector3 z = x.cross(y);
    btVector3 c0 = x, c1 = y, c2 = z;
    if (joint.kind() == JointKind::Hinge) {
        c0 = y;
        c1 = z;
        c2 = x;
    }
    btMatrix3x3 m(c0.x(), c1.x(), c2.x(), c0.y(), c1.y(), c2.y(), c0.z(), c1.z(), c2.z());
    btQuaternion q;
    m.getRotation(q);
    return q;
}

float Radians(float degrees) { return degrees * SIMD_PI / 180.0f; }

}  // namespace

void PhysicsWorld::Impl::DestroyConstraint(JointState& j) {
    if (!j.constraint) return;
    scene.world().removeConstraint(j.constraint.get());
    j.constraint.reset();
}

void PhysicsWorld::Impl::SyncJoints() {
    for (auto& up : joints) {
        JointState& j = *up;
        Joint& joint = *j.joint;
        Rigidbody* ownBody = joint.GetComponent<Rigidbody>();
        BodyState* own = ownBody ? ownBody->state_ : nullptr;
        if (!own) {
            DestroyConstraint(j);
            if (!j.reportedNoBody) LogError("A joint needs a Rigidbody on its object", joint.gameObject());
            j.reportedNoBody = true;
            continue;
        }
        j.reportedNoBody = false;
        Rigidbody* connectedBody = joint.connectedBody_.get();
        bool hasConnected = static_cast<bool>(joint.connectedBody_);
        BodyState* connected = connectedBody ? connectedBody->state_ : nullptr;
        if (hasConnected && !connected) {
            // The connected body is switched off: no joint until it comes back.
            DestroyConstraint(j);
            continue;
        }
        if (j.hadConnected && !hasConnected) j.reconfigure = true;  // its body was destroyed
        j.hadConnected = hasConnected;
        bool stale = !j.constraint || j.dirty || j.own != own || j.connected != connected ||
                     j.ownGeneration != own->generation || (connected && j.connectedGeneration != connected->generation);
        if (!stale) continue;
        if (!own->inWorld || (connected && !connected->inWorld)) continue;
        BuildJoint(j, own, connected);
    }
}

void PhysicsWorld::Impl::BuildJoint(JointState& j, BodyState* own, BodyState* connected) {
    DestroyConstraint(j);
    Joint& joint = *j.joint;
    Transform* ot = joint.transform();
    btQuaternion basis = JointBasis(joint);
    btTransform ownFrameWorld(ToBt(ot->rotation()) * basis, ToBt(ot->TransformPoint(joint.anchor_)));
    Transform* ct = connected ? connected->rb->transform() : nullptr;

    if (j.reconfigure) {
        // The rest pose is the pose the bodies stand in now.
        btQuaternion rest = ownFrameWorld.getRotation();
        if (ct) rest = ToBt(ct->rotation()).inverse() * rest;
        j.connectedFrame = FromBt(rest);
        if (joint.autoConfigure_) {
            Vector3 anchorWorld = FromBt(ownFrameWorld.getOrigin());
            joint.connectedAnchor_ = ct ? ct->InverseTransformPoint(anchorWorld) : anchorWorld;
        }
        j.reconfigure = false;
    }
    btTransform connectedFrameWorld =
        ct ? btTransform(ToBt(ct->rotation() * j.connectedFrame), ToBt(ct->TransformPoint(joint.connectedAnchor_)))
           : btTransform(ToBt(j.connectedFrame), ToBt(joint.connectedAnchor_));

    btRigidBody& bodyB = *own->body;
    btRigidBody& bodyA = connected ? *connected->body : btTypedConstraint::getFixedBody();
    btTransform frameB = bodyB.getWorldTransform().inverse() * ownFrameWorld;
    btTransform frameA = connected ? bodyA.getWorldTransform().inverse() * connectedFrameWorld : connectedFrameWorld;

    switch (joint.kind()) {
        case JointKind::Fixed:
            j.constraint = std::make_unique<btFixedConstraint>(bodyA, bodyB, frameA, frameB);
            break;
        case JointKind::Hinge: {
            auto& hinge = static_cast<HingeJoint&>(joint);
            // Bullet measures the hinge angle the other way round from a turn about the axis, so
            // limits and motor speed change sign on the way in (and the angle on the way out).
            auto c = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB, false);
            if (hinge.useLimits())
                c->setLimit(-Radians(hinge.limits().max), -Radians(hinge.limits().min), 0.9f, 0.3f,
                            1.0f - hinge.limits().bounciness);
            else
                c->setLimit(1.0f, -1.0f);  // lower above upper: free
            if (hinge.useMotor())
                c->enableAngularMotor(true, -Radians(hinge.motor().targetVelocity),
                                      hinge.motor().force * Time::fixedDeltaTime);
            j.constraint = std::move(c);
            break;
        }
        case JointKind::Character: {
            auto& character = static_cast<CharacterJoint&>(joint);
            float low = character.lowTwistLimit().limit, high = character.highTwistLimit().limit;
            if (high < low) std::swap(low, high);
            float swing1 = std::min(std::fabs(character.swing1Limit().limit), 89.0f);
            float swing2 = std::fabs(character.swing2Limit().limit);
            // Anchors locked together; twist about x, swing about y (the swing axis) and z.
            auto c = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB, RO_XYZ);
            c->setLinearLowerLimit(btVector3(0, 0, 0));
            c->setLinearUpperLimit(btVector3(0, 0, 0));
            c->setAngularLowerLimit(btVector3(Radians(low), -Radians(swing1), -Radians(swing2)));
            c->setAngularUpperLimit(btVector3(Radians(high), Radians(swing1), Radians(swing2)));
            for (int axis = 3; axis < 6; ++axis) {
                const SoftJointLimit& limit = axis == 3 ? character.lowTwistLimit()
                                              : axis == 4 ? character.swing1Limit()
                                                          : character.swing2Limit();
                c->setBounce(axis, std::clamp(limit.bounciness, 0.0f, 1.0f));
            }
            // Firm limits: a towed trailer swinging into its stop must not stretch the joint.
            for (int axis = 0; axis < 6; ++axis) c->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
            j.constraint = std::move(c);
            break;
        }
    }
    scene.world().addConstraint(j.constraint.get(), !joint.enableCollision_);
    bodyB.activate();
    if (connected) bodyA.activate();
    j.own = own;
    j.connected = connected;
    j.ownGeneration = own->generation;
    j.connectedGeneration = connected ? connected->generation : 0;
    j.dirty = false;
}

}  // namespace engine
