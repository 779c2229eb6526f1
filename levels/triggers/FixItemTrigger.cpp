/*
 * Reacts to a marker collider by moving its parent under this object, after ruling out a missing
 * parent and an unwanted hierarchy.
 */
#include "levels/triggers/FixItemTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

void FixItemTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name != kMarkerName) return;
    engine::Transform* item = other.transform()->parent();
    if (!item) {
        engine::LogWarning("FixItemTrigger: a fixcube without an item above it entered", this);
        return;
    }
    if (item == transform() || transform()->IsChildOf(item)) return;  // already in place, or would loop
    // Reparenting comes first because the local position is measured from the parent.
    item->SetParent(transform());
    item->SetLocalPosition(engine::Vector3::zero());
}

void FixItemTrigger::Describe(engine::TypeBuilder<FixItemTrigger>& t) { t.Base<engine::Script>(); }
