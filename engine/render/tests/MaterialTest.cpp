/*
 * Tests materials at three levels: the properties of a lone material, one material shared between
 * renderers, and loading from JSON files. The loading tests write their files into a temporary
 * resource folder first, then build a TestWorld over its root and load by a path without the
 * extension. Problems in a file are looked for in that world's log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/tests/TempResources.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

TEST(MaterialTest, PropertiesKeepTheirKindsAndColoursReadAsVectors) {
    Material m;
    // SetColor without a name writes _Color, and SetMainTexture writes _MainTex, as the reads by
    // name below show.
    m.SetColor(Color::red());
    m.SetFloat("_Exposure", 1.73f);
    m.SetInt("_Mode", 2);
    m.SetVector("_Tint", {0.1f, 0.2f, 0.3f, 0.4f});
    auto texture = std::make_shared<Texture2D>(2, 2);
    m.SetMainTexture(texture);
    m.SetTextureScale("_MainTex", {2, 3});

    EXPECT_EQ(m.GetColor("_Color"), Color::red());
    EXPECT_EQ(m.GetVector("_Color"), Vector4(1, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Exposure"), 1.73f);
    EXPECT_EQ(m.GetInt("_Mode"), 2);
    EXPECT_EQ(m.GetTexture<Texture2D>("_MainTex"), texture);
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(2, 3));
    for (const char* name : {"_Color", "_Exposure", "_Mode", "_Tint", "_MainTex"})
        EXPECT_TRUE(m.HasProperty(name)) << name;

    // Properties the material never had read as zero and stay absent.
    EXPECT_FALSE(m.HasProperty("_horizonColor"));
    EXPECT_EQ(m.GetColor("_horizonColor"), Color::clear());
    EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
    // The scale of a missing texture reads as (1, 1), which leaves texture coordinates unchanged,
    // where zero would collapse them.
    EXPECT_EQ(m.GetTextureScale("_BumpMap"), Vector2(1, 1));
    // Checked a second time because the reads above must not have created the property.
    EXPECT_FALSE(m.HasProperty("_horizonColor"));
}

TEST(MaterialTest, RendererInstanceLeavesTheSharedMaterialAlone) {
    RegisterRenderTypes(TypeRegistry::Global());
    TestWorld tw;
    auto shared = std::make_shared<Material>();
    shared->name = "Body";
    shared->SetColor(Color::white());
    MeshRenderer* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    MeshRenderer* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first material() call gives this renderer its own copy. Changes to the copy reach
    // neither the shared material nor the other renderer.
    std::shared_ptr<Material> own = a->material();
    own->SetColor(Color::red());
    EXPECT_EQ(a->material(), own);  // made once, then reused
    EXPECT_EQ(own->name, "Body (Instance)");
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial(), shared);
    // Changing the shared material reaches every renderer still sharing it.
    shared->SetColor(Color::blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());
    // Swapping the shared material at run time drops the instance.
    a->SetSharedMaterial(shared);
    // The old instance is still held by own, so a new one cannot land at the same address and pass
    // for it.
    EXPECT_NE(a->material(), own);
}

class MaterialLoadTest : public ::testing::Test {
protected:
    MaterialLoadTest() { RegisterRenderTypes(TypeRegistry::Global()); }
    engine::testing::TempResources files;
};

TEST_F(MaterialLoadTest, JsonGivesShaderQueueKeywordsAndEachPropertyKind) {
    // Two pixels wide, so the width check below ties the loaded texture to this image.
    Texture2D paint(2, 1);
    paint.SetPixel(0, 0, Color::red());
    files.Write("CarTex/car1_red.png", paint.EncodeToPNG());
    // The properties cover each accepted form: a colour as an object or a # string, a number, an
    // array, and a texture as a path or as an object with offset and scale. A plain string can
    // thus mean a colour or a texture path.
    files.Write("Materials/Body.json", R"({ "material": {
        "shader": "Legacy Shaders/Diffuse", "renderQueue": 2450, "keywords": ["_EMISSION"],
        "properties": { "_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "_horizonColor": "#00FF00",
                        "_Glossiness": 0.25, "_Offset": [1, 2, 3],
                        "_MainTex": "CarTex/car1_red",
                        "_DetailTex": { "texture": "CarTex/car1_red", "offset": [0.5, 0], "scale": [4, 4] } } } })");
    TestWorld tw(files.root());
    RegisterRenderTypes(TypeRegistry::Global());

    std::shared_ptr<Material> m = Resources::Load<Material>("Materials/Body");
    ASSERT_NE(m, nullptr);
    // The JSON gives no name; it comes from the file's own.
    EXPECT_EQ(m->name, "Body");
    EXPECT_EQ(m->shader, "Legacy Shaders/Diffuse");
    EXPECT_EQ(m->renderQueue, 2450);
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m->GetColor("_horizonColor"), Color::green());
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    // Three numbers fill x, y and z, and w stays 0.
    EXPECT_EQ(m->GetVector("_Offset"), Vector4(1, 2, 3, 0));
    auto texture = m->GetTexture<Texture2D>("_MainTex");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(m->GetTexture("_DetailTex"), texture);  // the same cached texture
    EXPECT_EQ(m->GetTextureOffset("_DetailTex"), Vector2(0.5f, 0));
    EXPECT_EQ(m->GetTextureScale("_DetailTex"), Vector2(4, 4));
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, ""));
}

TEST_F(MaterialLoadTest, BadFilesAreLoggedWithTheirPlace) {
    files.Write("Materials/Broken.json",
                "{ \"material\": {\n  \"shader\": \"A\",\n  \"properties\": { , }\n} }");
    files.Write("Materials/Text.json", R"({ "text": "no material here" })");
    // A boolean is not an accepted property kind, and the colour gives its red channel alone.
    files.Write("Materials/Odd.json",
                R"({ "material": { "properties": { "_Flag": true, "_Color": {"r": 1} } } })");
    TestWorld tw(files.root());
    RegisterRenderTypes(TypeRegistry::Global());

    EXPECT_EQ(Resources::Load<Material>("Materials/Broken"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Broken.json:3"));
    // Valid JSON is not enough: without a material object the load gives null as well.
    EXPECT_EQ(Resources::Load<Material>("Materials/Text"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "has no \"material\" object"));

    // A bad value is skipped; the rest of the material still loads.
    std::shared_ptr<Material> odd = Resources::Load<Material>("Materials/Odd");
    ASSERT_NE(odd, nullptr);
    // The message carries the dotted path of the bad value inside the file, so it can be found
    // without a line number.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "material.properties._Flag"));
    EXPECT_FALSE(odd->HasProperty("_Flag"));
    EXPECT_EQ(odd->color(), Color(1, 1, 1, 1));  // unspecified channels of a colour read as 1
}

}  // namespace
