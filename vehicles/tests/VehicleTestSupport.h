#pragma once
// Shared by the vehicle tests: every type the vehicle templates use, the shipped game data and
// resources, a ground to drive on, and a vehicle made from its shipped template.
#include <gtest/gtest.h>

#include <string>

#include "engine/RegisterEngineTypes.h"
#include "game/RegisterGameTypes.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"
#include "vehicles/VehiclesTypes.h"

namespace vehicles_test {

inline void RegisterAllTypes() {
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    RegisterVehiclesTypes(types);
}

inline engine::GameObject* MakeGround() {
    engine::GameObject* g = engine::GameObject::Create("ground");
    g->transform()->SetPosition({0, -0.5f, 0});
    g->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
    return g;
}

// A world with the shipped data and resources, types registered and a scripted input device.
class VehicleWorld : public ::testing::Test {
protected:
    VehicleWorld() {
        RegisterAllTypes();
        UseShippedData();
        input = &engine::ScriptedInput::Install(tw.world());
    }
    ~VehicleWorld() override { UseShippedData(); }

    // The shipped template "Bus/<key>", its wheels just clear of the ground at the origin.
    engine::GameObject* MakeVehicle(const std::string& key, engine::Vector3 at = {0, 0.8f, 0}) {
        engine::RegisterSerializeTypes();
        auto source = engine::Resources::Load<engine::Template>("Bus/" + key);
        return source ? engine::Instantiate(source, at, engine::Quaternion::identity()) : nullptr;
    }

    engine::TestWorld tw;
    engine::ScriptedInput* input = nullptr;
};

}  // namespace vehicles_test
