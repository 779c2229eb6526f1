/*
 * Keeps a running total of goods from physics callbacks. Trigger and collision events both end in
 * Count, which filters by name, changes the total and then notifies observers.
 */
#include "vehicles/trailers/GoodTriger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"

void GoodTriger::Start() {
    for (const auto& good : goods)
        if (good) good->SetParent(nullptr, true);
}

void GoodTriger::Count(const engine::GameObject* other, int change) {
    if (!other || other->name != kGoodName) return;
    // Changed before the post, so an observer that reads the total gets the new value: from 0,
    // three entries and one exit leave 2.
    totleGoods += change;
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "GoodChange");
}

// Each enter adds one and its matching exit takes one away, so the total depends on these events
// arriving in pairs.
void GoodTriger::OnTriggerEnter(engine::Collider& other) { Count(other.gameObject(), +1); }
void GoodTriger::OnTriggerExit(engine::Collider& other) { Count(other.gameObject(), -1); }
void GoodTriger::OnCollisionEnter(engine::Collision& collision) { Count(collision.gameObject, +1); }
void GoodTriger::OnCollisionExit(engine::Collision& collision) { Count(collision.gameObject, -1); }

void GoodTriger::Describe(engine::TypeBuilder<GoodTriger>& t) {
    t.Base<engine::Script>();
    t.Field("goods", &GoodTriger::goods);
    t.Field("totleGoods", &GoodTriger::totleGoods);
}
