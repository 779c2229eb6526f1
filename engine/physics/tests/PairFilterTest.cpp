#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/States.h"

namespace physics_test {
namespace {

using namespace engine::physics_internal;

// The proxies' filter bits may only turn away pairs the full filter would turn away too, and
// must let every pair through that it would let meet; scene queries must find every object.
TEST(PairFilterTest, ProxyBitsAgreeWithTheFullFilterForEveryPairOfObjectKinds) {
    BodyState bodyA, bodyB;
    struct Kind {
        const char* name;
        CollisionRecord record;
    };
    auto body = [](BodyState& b, bool dynamic) {
        CollisionRecord r;
        r.role = ObjectRole::Body;
        r.body = &b;
        r.dynamic = dynamic;
        return r;
    };
    auto attached = [](BodyState& b) {
        CollisionRecord r;
        r.role = ObjectRole::AttachedTrigger;
        r.body = &b;
        r.trigger = true;
        return r;
    };
    auto still = [](bool trigger) {
        CollisionRecord r;
        r.trigger = trigger;
        return r;
    };
    // Two of each kind, on different bodies, so no pair is turned away for sharing its body.
    const Kind kinds[] = {
        {"dynamic body", body(bodyA, true)},        {"dynamic body", body(bodyB, true)},
        {"kinematic body", body(bodyA, false)},     {"kinematic body", body(bodyB, false)},
        {"trigger on a body", attached(bodyA)},     {"trigger on a body", attached(bodyB)},
        {"static collider", still(false)},          {"static collider", still(false)},
        {"static trigger", still(true)},            {"static trigger", still(true)},
    };
    BulletScene scene;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const auto bi = BulletScene::FilterBitsFor(kinds[i].record);
        EXPECT_NE(bi.mask & btBroadphaseProxy::DefaultFilter, 0) << kinds[i].name;
        for (size_t j = 0; j < std::size(kinds); ++j) {
            if (i == j || (kinds[i].record.body && kinds[i].record.body == kinds[j].record.body)) continue;
            const auto bj = BulletScene::FilterBitsFor(kinds[j].record);
            const bool bitsPass = (bi.group & bj.mask) && (bj.group & bi.mask);
            EXPECT_EQ(bitsPass, scene.PairAllowed(kinds[i].record, kinds[j].record))
                << kinds[i].name << " with " << kinds[j].name;
        }
    }
}

}  // namespace
}  // namespace physics_test
