/*
 * Sets up the shared state once per test and gives derived fixtures objects that are already
 * placed. A test makes its cameras and cubes first, then steps the world to have them drawn.
 */
#pragma once
// A fresh world with the rendering types registered, a 1280 x 720 screen and helpers that make
// the objects most render tests need.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/tests/MathExpect.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/TestWorld.h"

namespace engine::testing {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        RegisterRenderTypes(TypeRegistry::Global());
        Screen::width = 1280;
        Screen::height = 720;
    }
    // Derived fixtures may change the static screen size, so it is put back for whichever test
    // runs next.
    ~RenderFixture() override {
        Screen::width = 1280;
        Screen::height = 720;
    }

    Camera* MakeCamera(const Vector3& position, const Vector3& euler = {},
                       const std::string& name = "Camera") {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        g->transform()->SetEulerAngles(euler);
        return g->AddComponent<Camera>();
    }

    // The box is one unit wide and centred, so its faces lie half a unit from the given position.
    MeshRenderer* MakeCube(const Vector3& position, const std::string& name = "Cube") {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        g->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreateBox({1, 1, 1});
        return g->AddComponent<MeshRenderer>();
    }

    // As a member it exists before the constructor body runs and outlives the destructor body.
    TestWorld tw;
};

}  // namespace engine::testing
