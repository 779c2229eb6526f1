#pragma once
// Which collision objects and colliders a scene query may report.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/PhysicsImpl.h"

namespace engine::physics_internal {

struct QueryFilter {
    const PhysicsWorld::Impl* impl = nullptr;
    unsigned layerMask = ~0u;
    bool hitTriggers = true;
    const BodyState* ignoreBody = nullptr;
    int collidesWithLayer = -1;  // when set, layers come from the collision matrix, not the mask

    static const CollisionRecord* RecordOf(const btCollisionObject* o) {
        return o ? static_cast<const CollisionRecord*>(o->getUserPointer()) : nullptr;
    }
    bool LayerPasses(int layer) const {
        if (collidesWithLayer >= 0) return impl->scene.LayersCollide(collidesWithLayer, layer);
        return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
    }
    // The quick test on a whole collision object (before Bullet looks at its shape).
    bool ObjectPasses(const btCollisionObject* o) const {
        const CollisionRecord* r = RecordOf(o);
        if (!r) return false;
        if (ignoreBody && r->body == ignoreBody) return false;
        if (r->role == ObjectRole::Body) return r->solid;
        if (r->trigger && !hitTriggers) return false;
        return LayerPasses(r->layer);
    }
    // The collider that was hit, when it passes; a body's parts are tested one by one.
    ColliderState* Accept(const btCollisionObject* o, int childIndex) const {
        const CollisionRecord* r = RecordOf(o);
        ColliderState* c = impl->Resolve(r, childIndex);
        if (!c) return nullptr;
        if (r->role == ObjectRole::Body && !LayerPasses(c->collider->gameObject()->layer)) return nullptr;
        return c;
    }
};

}  // namespace engine::physics_internal
