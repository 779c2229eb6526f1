#pragma once
// Shared set-up for the physics tests: a fresh world with one fixed step per frame, helpers that
// build boxes, and a script that writes down the contact callbacks it gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

namespace physics_test {

using namespace engine;

// Writes down every Enter and Exit as "TriggerEnter other" / "CollisionExit other"; counts stays.
class ContactLog : public Script {
public:
    std::vector<std::string> events;
    int stays = 0;
    std::function<void(Collider&)> onTriggerEnter;
    std::function<void(Collision&)> onCollisionEnter;
    Collision lastCollision;

    void OnTriggerEnter(Collider& c) override {
        Note("TriggerEnter", c);
        if (onTriggerEnter) onTriggerEnter(c);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& c) override { Note("TriggerExit", c); }
    void OnCollisionEnter(Collision& c) override {
        Note("CollisionEnter", *c.collider);
        lastCollision = c;
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(Collision&) override { ++stays; }
    void OnCollisionExit(Collision& c) override { Note("CollisionExit", *c.collider); }

    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : events)
            if (e.rfind(what, 0) == 0) ++n;
        return n;
    }

private:
    void Note(const std::string& what, Collider& other) { events.push_back(what + " " + other.gameObject()->name); }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        RegisterPhysicsTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<ContactLog>("ContactLog");
    }

    static constexpr double kStep = 0.02;
    // Frames as long as the fixed step, so each frame runs exactly one physics step.
    void Steps(int n) { tw.Step(n, kStep); }

    GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        g->transform()->SetPosition(position);
        g->AddComponent<BoxCollider>()->SetSize(size);
        return g;
    }
    GameObject* Ground() { return Box("ground", {0, -0.5f, 0}, {40, 1, 40}); }
    Rigidbody* Body(GameObject* g, float mass = 1.0f) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
    GameObject* Trigger(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject* g = Box(name, position, size);
        g->GetComponent<BoxCollider>()->SetIsTrigger(true);
        return g;
    }
    ContactLog* Log(GameObject* g) { return g->AddComponent<ContactLog>(); }

    TestWorld tw;
};

}  // namespace physics_test
