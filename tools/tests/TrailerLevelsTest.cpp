#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "tools/tests/CareerFixture.h"
#include "vehicles/Velmora.h"
#include "vehicles/trailers/Trailer.h"

namespace career_test {
namespace {

// Where a won trailer level leaves its trailer: unhooked, standing at rest in the drop place,
// facing the way it was hauled in (a trailer left behind, dragged in sideways or folded while
// backing shows here, where the win alone would not).
struct Delivery {
    int level;
    const char* car;
    float minX, maxX;  // the whole trailer, hitch to wheels, lies inside these
    float minZ, maxZ;
    float yaw;  // the trailer's heading, degrees
};

class TrailerDelivery : public ::testing::TestWithParam<Delivery>, protected CareerFixture {};

TEST_P(TrailerDelivery, LeavesTheTrailerInTheDropPlace) {
    const Delivery& d = GetParam();
    engine::Prefs::SetString("UserData_nowcar", d.car);
    ASSERT_TRUE(Load(d.level));
    PlayOut();
    ASSERT_EQ(report->outcome, MissionEventLog::Outcome::Won);

    auto trailers = engine::FindObjectsOfType<Trailer>();
    ASSERT_EQ(trailers.size(), 1u);
    engine::GameObject* body = trailers[0]->gameObject();
    EXPECT_TRUE(body->GetComponent<engine::Rigidbody>()->isKinematic()) << "still hooked on";
    for (Velmora* v : engine::FindObjectsOfType<Velmora>()) EXPECT_FALSE(v->nowConnetBody);

    const engine::Transform* t = body->transform();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(t->eulerAngles().y, d.yaw), 0.0f, 20.0f);
    for (const engine::Vector3& end : {t->position(), t->TransformPoint({0, 0, -11})}) {
        EXPECT_GT(end.x, d.minX);
        EXPECT_LT(end.x, d.maxX);
        EXPECT_GT(end.z, d.minZ);
        EXPECT_LT(end.z, d.maxZ);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Career, TrailerDelivery,
    ::testing::Values(
        // Towed forwards into the drop zone in the far corner: the trailer trails south of it.
        Delivery{12, "car1", 20, 30, 85, 115, 0}, Delivery{12, "car5", 20, 30, 80, 115, 0},
        // Backed into the walled dock by the north wall, between its two walls.
        Delivery{34, "car1", -45.5f, -34.5f, 138, 170, 180}, Delivery{34, "car5", -45.5f, -34.5f, 138, 170, 180},
        Delivery{34, "car6", -45.5f, -34.5f, 133, 170, 180}),
    [](const ::testing::TestParamInfo<Delivery>& info) {
        return "Level" + std::to_string(info.param.level) + "_" + info.param.car;
    });

}  // namespace
}  // namespace career_test
