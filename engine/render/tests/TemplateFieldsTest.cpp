/*
 * Builds a vehicle from a JSON template and checks that the written values arrive in the fields of
 * the live components. The test writes the mesh and material files, starts a world on that folder,
 * registers the types, then parses and instantiates the template. After reading back the root and
 * its two children, it instantiates the live object again to compare shared resources.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/tests/TempResources.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A vehicle the way a template writes it: meshes and materials by resource path, enums by name,
// records as objects.
TEST(TemplateFieldsTest, TemplatesSetRenderFieldsByName) {
    // Declared before the world that reads from its root, so the folder is destroyed after that
    // world.
    engine::testing::TempResources files;
    files.Write("Meshes/Cab.json", R"({ "mesh": { "box": [2, 1.5, 3] } })");
    files.Write("Materials/Paint.json", R"({ "material": { "properties": { "_Color": "#FF0000" } } })");
    TestWorld tw(files.root());
    // The template names component types as text, so they are registered before it is parsed and
    // instantiated.
    RegisterRenderTypes(TypeRegistry::Global());

    auto vehicle = Template::FromJson(Json::parse(R"({
        "name": "Bus",
        "components": [
            { "type": "MeshFilter", "sharedMesh": "Meshes/Cab" },
            { "type": "MeshRenderer", "sharedMaterial": "Materials/Paint", "shadowCastingMode": "Off" },
            { "type": "Animator", "defaultState": "IdleDrive", "ikPass": true,
              "states": [ { "name": "DriveTurnLeft" }, { "name": "IdleDrive", "length": 2 } ] },
            { "type": "ParticleSystem", "main": { "startLifetime": 0.5, "loop": false },
              "emission": { "rateOverTime": 40, "bursts": [ { "time": 0.1, "count": 3 } ] } } ],
        "children": [
            { "name": "CarBackCamera", "components": [
                { "type": "Camera", "clearFlags": "SolidColor", "rect": [0, 0, 0.5, 1], "fieldOfView": 45,
                  "backgroundColor": { "r": 0, "g": 0, "b": 1, "a": 1 }, "enabled": false } ] },
            { "name": "HeadLight", "components": [
                { "type": "Light", "lightType": "Spot", "spotAngle": 50, "shadows": "Soft" } ] } ] })"),
                                      "Bus");
    GameObject* bus = Instantiate(vehicle);
    ASSERT_NE(bus, nullptr);
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, ""));

    auto* filter = bus->GetComponent<MeshFilter>();
    ASSERT_NE(filter->sharedMesh, nullptr);
    // A box has 4 vertices on each of its 6 sides, so 24 shows that the path led to the box in the
    // file.
    EXPECT_EQ(filter->sharedMesh->vertexCount(), 24);
    auto* renderer = bus->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color::red());
    EXPECT_EQ(renderer->shadowCastingMode, ShadowCastingMode::Off);
    // The default is the second state in the list, so a system that simply took the first would
    // fail here; the length of 2 confirms the same state.
    EXPECT_EQ(bus->GetComponent<Animator>()->currentStateName(), "IdleDrive");
    EXPECT_FLOAT_EQ(bus->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    auto* sparks = bus->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(sparks->main.startLifetime, 0.5f);
    EXPECT_FALSE(sparks->main.loop);
    // Asserted rather than expected, because the next line indexes the first burst.
    ASSERT_EQ(sparks->emission.bursts.size(), 1u);
    EXPECT_EQ(sparks->emission.bursts[0].count, 3);

    auto* camera = bus->transform()->Find("CarBackCamera")->gameObject()->GetComponent<Camera>();
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    // The rectangle is written as an array of four numbers, while the background colour below is
    // an object with named parts.
    EXPECT_EQ(camera->rect, Rect(0, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    EXPECT_EQ(camera->backgroundColor, Color::blue());
    EXPECT_FALSE(camera->enabled());
    // The template's one camera is disabled, and a disabled camera is not counted.
    EXPECT_EQ(Camera::allCamerasCount(), 0);
    auto* lamp = bus->transform()->Find("HeadLight")->gameObject()->GetComponent<Light>();
    // In the template \"type\" already names the component, so the light's own type is written as
    // \"lightType\".
    EXPECT_EQ(lamp->type, LightType::Spot);
    EXPECT_FLOAT_EQ(lamp->spotAngle, 50.0f);
    EXPECT_EQ(lamp->shadows, LightShadows::Soft);

    // A copy shares the meshes and materials of the original.
    GameObject* copy = Instantiate(bus);
    // Pointers are compared, not contents: an equal but separate material or mesh would fail.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), renderer->sharedMaterial());
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, filter->sharedMesh);
}

}  // namespace
