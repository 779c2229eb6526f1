#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/tests/VehicleTestSupport.h"

// Every shipped vehicle, at full lock and a walking pace on flat ground, turns on a circle like a
// real vehicle of its class. The figure is the kerb-to-kerb radius: the path of the outer front
// wheel. Real-world figures (manufacturers' data sheets, rounded; the upper bounds stay inside
// the 12.5 m outer circle that buses and lorries must turn within on European roads):
//   midibus, 8.5-9 m .............. 7.5-9.5 m     tour coach, 11-12 m ........ 9.5-11.5 m
//   box lorry, 7.5 t .............. 6.5-9.0 m     three-axle tipper .......... 8.0-10.5 m
//   articulated bus, 15-18 m ...... 10.0-12.5 m   tractor unit ............... 5.5-8.0 m
//   double-decker, 10.5 m ......... 9.5-11.5 m    three-axle heavy hauler .... 9.0-12.0 m
namespace vehicles_test {
namespace {

struct ClassFigure {
    const char* key;
    const char* vehicleClass;
    float minRadius, maxRadius;  // metres, kerb to kerb
};

void PrintTo(const ClassFigure& c, std::ostream* os) {
    *os << c.key;
}

const ClassFigure kFigures[] = {
    {"car1", "midibus", 7.5f, 9.5f},           {"car2", "tour coach", 9.5f, 11.5f},
    {"car3", "box lorry", 6.5f, 9.0f},         {"car4", "three-axle tipper", 8.0f, 10.5f},
    {"car5", "articulated bus", 10.0f, 12.5f}, {"car6", "tractor unit", 5.5f, 8.0f},
    {"car7", "double-decker", 9.5f, 11.5f},    {"car8", "three-axle heavy hauler", 9.0f, 12.0f},
};

// The circle through points in the ground plane, by least squares: radius and the largest miss.
struct Circle {
    float radius = 0, worstMiss = 0;
};
Circle Fit(const std::vector<engine::Vector3>& points) {
    // Solves x^2 + z^2 + D x + E z + F = 0 in the least-squares sense (3x3 normal equations).
    double m[3][4] = {};
    for (const auto& p : points) {
        const double row[3] = {p.x, p.z, 1.0};
        const double rhs = -(double(p.x) * p.x + double(p.z) * p.z);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * rhs;
        }
    }
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (r != c) {
                const double f = m[r][c] / m[c][c];
                for (int k = c; k < 4; ++k) m[r][k] -= f * m[c][k];
            }
    const double d = m[0][3] / m[0][0], e = m[1][3] / m[1][1], f = m[2][3] / m[2][2];
    const double cx = -d / 2, cz = -e / 2;
    Circle circle;
    circle.radius = static_cast<float>(std::sqrt(cx * cx + cz * cz - f));
    for (const auto& p : points)
        circle.worstMiss = std::max(circle.worstMiss, static_cast<float>(std::fabs(std::hypot(p.x - cx, p.z - cz) -
                                                                                   circle.radius)));
    return circle;
}

class TurningCircle : public VehicleWorld, public ::testing::WithParamInterface<ClassFigure> {};

TEST_P(TurningCircle, AtFullLockMatchesARealVehicleOfItsClass) {
    const ClassFigure& c = GetParam();
    constexpr double kStep = 1.0 / 50.0;
    MakeGround();
    engine::GameObject* v = MakeVehicle(c.key);
    ASSERT_NE(v, nullptr);
    auto* car = v->GetComponent<kits::CarController>();
    ASSERT_NE(car, nullptr);
    tw.StepSeconds(2, kStep);  // settle on the springs

    // Full lock to the right at 5-7 km/h: the left front wheel runs outside.
    input->SetAxis("Horizontal", 1);
    std::vector<engine::Vector3> track;
    for (int frame = 0; frame < 60 * 50; ++frame) {
        input->SetAxis("Vertical", car->speed < 5.0f ? 0.35f : 0.0f);
        tw.Step(1, kStep);
        if (frame >= 15 * 50 && frame % 5 == 0) track.push_back(car->frontLeftWheel->transform()->position());
    }
    const Circle circle = Fit(track);
    std::printf("%s (%s): kerb-to-kerb radius %.1f m (real %.1f-%.1f m), path off a circle by %.2f m\n", c.key,
                c.vehicleClass, circle.radius, c.minRadius, c.maxRadius, circle.worstMiss);
    EXPECT_GE(circle.radius, c.minRadius);
    EXPECT_LE(circle.radius, c.maxRadius);
    EXPECT_LT(circle.worstMiss, 0.5f) << "the vehicle does not hold a steady circle";
    EXPECT_GT(v->transform()->up().y, 0.97f) << "tipped";
}

INSTANTIATE_TEST_SUITE_P(ShippedVehicles, TurningCircle, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace vehicles_test
