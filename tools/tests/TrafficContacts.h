#pragma once
// Every contact of the player's vehicle with a traffic car ("NpcCar" layer), at any speed. The
// cab's own NPC-hit counter only counts inside no-hit zones and above a hit speed, so a level
// test that must prove the driving never touched traffic counts the contacts itself.
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/traffic/NpcCar.h"

namespace career_test {

class TrafficContacts : public engine::Script {
public:
    int hits = 0;
    void OnCollisionEnter(engine::Collision& collision) override {
        const int layer = engine::LayerMask::NameToLayer("NpcCar");
        if (collision.gameObject && collision.gameObject->layer == layer) ++hits;
    }
    static void Describe(engine::TypeBuilder<TrafficContacts>& t) { t.Base<engine::Script>(); }
};

// The traffic cars a level showed while it was played: how many were seen in all.
class TrafficSeen {
public:
    void Look() {
        for (const auto& car : NpcCar::All())
            if (car) seen_.insert(car->gameObject()->GetInstanceID());
    }
    int count() const { return static_cast<int>(seen_.size()); }

private:
    std::set<int> seen_;
};

}  // namespace career_test
