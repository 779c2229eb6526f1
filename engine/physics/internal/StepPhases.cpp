// The work around each Bullet step: damping and impact velocities before it, poses and contact
// pairs after it.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsImpl.h"

namespace engine {

using namespace physics_internal;

namespace {
// Manifold points further apart than this are near misses, not contacts.
constexpr float kTouchDistance = 0.01f;

// Bullet damps by (1 - d)^dt per step; drag d should take d * dt of the velocity per step.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    float keep = std::max(0.0f, 1.0f - drag * dt);
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}
}  // namespace

void PhysicsWorld::Impl::PreStep(float dt) {
    for (auto& up : bodies) {
        BodyState& b = *up;
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        Rigidbody& rb = *b.rb;
        if (!rb.isKinematic()) {
            if (b.dampingDrag != rb.drag() || b.dampingAngular != rb.angularDrag() || b.dampingDt != dt) {
                body.setDamping(DampingFor(rb.drag(), dt), DampingFor(rb.angularDrag(), dt));
                b.dampingDrag = rb.drag();
                b.dampingAngular = rb.angularDrag();
                b.dampingDt = dt;
            }
            float maxSpin = rb.maxAngularVelocity();
            btVector3 w = body.getAngularVelocity();
            if (maxSpin >= 0 && w.length2() > maxSpin * maxSpin) body.setAngularVelocity(w * (maxSpin / w.length()));
        }
        b.preLinear = body.getLinearVelocity();
        b.preAngular = body.getAngularVelocity();
        b.preCom = body.getCenterOfMassPosition();
    }
}

void PhysicsWorld::Impl::PullPoses() {
    for (auto& up : bodies) {
        BodyState& b = *up;
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        Transform* t = b.rb->transform();
        bool kinematic = b.rb->isKinematic();
        bool moved = kinematic ? (b.movePosition || b.moveRotation) : body.isActive();
        if (moved) {
            Vector3 p;
            Quaternion q;
            if (kinematic && b.pushedMove) {
                // Bullet never moves a kinematic body itself: it stands where PushPoses put it.
                p = b.pushedPosition;
                q = b.pushedRotation;
            } else {
                const btTransform& frame = body.getWorldTransform();
                q = FromBt(frame.getRotation());
                p = FromBt(frame.getOrigin()) - q * Vector3::Scale(b.lossyScale, b.com);
            }
            // A body that stood still (a parked car moved to where it is) leaves its transform,
            // and the world matrices below it, alone.
            bool unchanged =
                !t->parent() && SameBits(t->localPosition(), p) && SameBits(t->localRotation(), q);
            if (!unchanged) t->SetPositionAndRotation(p, q);
            ReadPose(*t, b.writtenPosition, b.writtenRotation);
            b.written = true;
            b.movePosition.reset();
            b.moveRotation.reset();
        }
        b.pushedMove = false;
        if (!b.triggers.empty()) PlaceAttachedTriggers(b, true);
    }
}

void PhysicsWorld::Impl::CollectContacts() {
    contacts.BeginStep();
    btCollisionDispatcher& dispatcher = scene.dispatcher();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int count = m->getNumContacts();
        if (count == 0) continue;
        auto* ra = static_cast<const CollisionRecord*>(m->getBody0()->getUserPointer());
        auto* rb = static_cast<const CollisionRecord*>(m->getBody1()->getUserPointer());
        if (!ra || !rb) continue;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > kTouchDistance) continue;
            ColliderState* a = Resolve(ra, pt.m_index0);
            ColliderState* b = Resolve(rb, pt.m_index1);
            if (!a || !b) continue;
            btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            contacts.Add(a, b, point, pt.m_normalWorldOnB, pt.getDistance(), pt.getAppliedImpulse());
        }
    }
    contacts.EndStep(world);
}

}  // namespace engine
