#pragma once
// One side of a crane limit box: the solid colliders of other objects (and water) that touch it.
// Reading the count purges what no longer counts: destroyed colliders and colliders that now hang
// under the side's own top-level object (a cargo picked up by the disc).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Collider;
}

class CraneLimitTrigger : public engine::Script {
public:
    std::vector<engine::Ref<engine::Collider>> colliderList;

    int hitCount();
    bool TriggerCondition(engine::Collider* other, bool enterFlag) const;
    void DealCollider(engine::Collider* other, bool addFlag);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CraneLimitTrigger>& t);
};
