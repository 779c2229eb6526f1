/*
 * Builds the world that the vehicle tests drive in. The fixture registers the types before it adds
 * components, lays the ground, makes the car with its input source attached and runs two seconds,
 * so a test body starts with a car at rest. Tests that need a second car, a trailer's wheels or a
 * separate world call the same builders directly.
 */
#pragma once
// A car on flat ground for the vehicle tests: a 1200 kg body on four wheels with a car controller
// driven by code, stepped one physics step per frame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/FixedVehicleInput.h"
#include "kits/vehicle/VehicleTypes.h"

namespace vehicle_test {

using namespace engine;
using kits::CarController;

inline GameObject* MakeGround() {
    GameObject* g = GameObject::Create("ground");
    // A box 1 m thick centred at -0.5 puts the driving surface at y = 0.
    g->transform()->SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
    return g;
}

inline WheelCollider* MakeWheel(GameObject* parent, const Vector3& at) {
    GameObject* w = GameObject::Create("wheel");
    w->transform()->SetParent(parent->transform(), false);
    w->transform()->SetLocalPosition(at);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = 0.35f;
    return wheel;
}

// The controller keeps a plain pointer to the input, so the caller must keep it alive while the
// car is being stepped.
inline CarController* MakeCar(const Vector3& at, kits::VehicleInput* input) {
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition(at);
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 4.0f});
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(1200);
    body->SetSleepThreshold(0);  // the wheels must hold it, not sleep
    auto* c = car->AddComponent<CarController>();
    // Axles at z = 1.4 and -1.4 give the 2.8 m wheelbase that the rear-steer test counts on.
    c->frontLeftWheel = MakeWheel(car, {-0.9f, 0, 1.4f});
    c->frontRightWheel = MakeWheel(car, {0.9f, 0, 1.4f});
    c->rearLeftWheel = MakeWheel(car, {-0.9f, 0, -1.4f});
    c->rearRightWheel = MakeWheel(car, {0.9f, 0, -1.4f});
    c->SetInput(input);
    return c;
}

class CarTest : public ::testing::Test {
protected:
    CarTest() {
        RegisterPhysicsTypes(TypeRegistry::Global());
        kits::RegisterVehicleTypes(TypeRegistry::Global());
        MakeGround();
        car = MakeCar({0, 0.6f, 0}, &input);
        Seconds(2);  // settle on the springs
    }
    static constexpr double kStep = 0.02;
    // Adding 0.5 rounds to the nearest step, so a quotient just under a whole number doesn't lose
    // one: 0.2 s gives 10 steps.
    void Seconds(double s) { tw.Step(static_cast<int>(s / kStep + 0.5), kStep); }
    // Signed, unlike the controller's speed: negative while the car rolls backwards.
    float ForwardSpeed() const {  // m/s along the car
        return car->transform()->InverseTransformDirection(car->rigid()->velocity()).z;
    }

    TestWorld tw;
    kits::FixedVehicleInput input;
    CarController* car = nullptr;
};

}  // namespace vehicle_test
