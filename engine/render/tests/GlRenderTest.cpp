// The OpenGL renderer drawing small known scenes headless, checked pixel by pixel.
#include <memory>

#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/tests/GlFixture.h"

using namespace engine;
using engine::testing::Near;

namespace {

// Scenes are drawn to the fixture's 64 by 64 screen and checked at single pixels, with (0, 0) at
// the bottom left. A test builds its scene, calls Step to render a frame and then takes a
// Screenshot; later changes to the scene need another Step before they show.
class GlRenderTest : public engine::testing::GlFixture {
protected:
    // Unlit, so a pixel can be compared directly with the material's colour whatever the lights
    // do. Each call makes a new material, so recolouring one object leaves the others alone.
    std::shared_ptr<Material> Flat(const Color& color) {
        auto m = std::make_shared<Material>("Unlit/Color");
        m->SetColor(color);
        return m;
    }
    // Clears to black by default, so a pixel that nothing covers has a known value.
    Camera* Looking(const Vector3& from, const Vector3& at, CameraClearFlags flags = CameraClearFlags::SolidColor) {
        Camera* camera = MakeCamera(from);
        camera->transform()->LookAt(at);
        camera->clearFlags = flags;
        camera->backgroundColor = Color::black();
        return camera;
    }
};

TEST_F(GlRenderTest, LitBoxFacesFollowTheLight) {
    RenderSettings::Current().ambientMode = AmbientMode::Flat;
    RenderSettings::Current().ambientSkyColor = Color(0.1f, 0.1f, 0.1f, 1);
    MeshRenderer* box = MakeCube({0, 0, 0});
    auto grey = std::make_shared<Material>("Standard");
    grey->SetColor(Color(0.8f, 0.8f, 0.8f, 1));
    box->SetSharedMaterial(grey);
    // From above, a little from the camera's side: the top is lit most, the front less.
    GameObject* sun = GameObject::Create("Sun");
    // The light shines along its forward, here about (0, -0.89, 0.45). By the cosine rule the top,
    // facing up, gets 0.89 of it and the front, facing -Z, gets 0.45.
    sun->transform()->SetForward(Vector3(0, -1, 0.5f).normalized());
    sun->AddComponent<Light>()->type = LightType::Directional;
    Looking({0, 1.5f, -2}, {0, 0, 0});
    tw.Step();

    auto shot = Screenshot();
    // Column 32 runs down the middle of the box: row 42 falls on the top face and row 24 on the
    // front. Pixel (2, 62) is near the upper left corner, clear of the box.
    const Color top = shot->GetPixel(32, 42), front = shot->GetPixel(32, 24), sky = shot->GetPixel(2, 62);
    EXPECT_TRUE(Near(sky, Color::black()));
    EXPECT_GT(Brightness(top), 0.5f);
    EXPECT_GT(Brightness(front), 0.08f);  // ambient still shows the unlit side
    EXPECT_GT(Brightness(top), Brightness(front) + 0.2f);

    // Turned to light the camera's side: the front face becomes the brighter one.
    sun->transform()->SetForward(Vector3(0, 0, 1));
    // Light along +Z meets the front head on and runs parallel to the top, which is left with
    // ambient light.
    tw.Step();
    shot = Screenshot();
    EXPECT_GT(Brightness(shot->GetPixel(32, 24)), Brightness(shot->GetPixel(32, 42)) + 0.2f);
}

TEST_F(GlRenderTest, TexturedQuadShowsEachCornerOfItsTexture) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->filterMode = FilterMode::Point;
    // Pixels run row by row from the bottom: red and green below, blue and yellow above. Point
    // filtering keeps them from blending where they meet.
    texture->SetPixels32({Color32{255, 0, 0}, Color32{0, 255, 0}, Color32{0, 0, 255}, Color32{255, 255, 0}});
    GameObject* plane = GameObject::Create("Plane");
    plane->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreatePlane(2, 2);
    auto material = Flat(Color::white());
    material->SetMainTexture(texture);
    plane->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    Camera* camera = MakeCamera({0, 5, 0}, {90, 0, 0});  // looking straight down, +Z up the screen
    camera->orthographic = true;
    // This is half the view's height, so the view spans 2 units and the 2 by 2 plane just fills
    // it. Each texel then covers 32 by 32 pixels.
    camera->orthographicSize = 1.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;
    tw.Step();

    auto shot = Screenshot();
    // uv (0,0) is at -X -Z: the bottom-left of the screen.
    EXPECT_TRUE(Near(shot->GetPixel(4, 4), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(60, 4), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(4, 60), Color::blue()));
    EXPECT_TRUE(Near(shot->GetPixel(60, 60), Color(1, 1, 0, 1)));
}

TEST_F(GlRenderTest, NearerBoxHidesTheFartherWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        GameObject* holder = GameObject::Create("Holder");
        // The red box is the nearer one in both rounds; what changes is which is made first.
        // Painting in creation order without a depth test would show green in the first round.
        MeshRenderer* a = MakeCube(nearFirst ? Vector3(0, 0, 0) : Vector3(0, 0, 3));
        MeshRenderer* b = MakeCube(nearFirst ? Vector3(0, 0, 3) : Vector3(0, 0, 0));
        a->transform()->SetParent(holder->transform());
        b->transform()->SetParent(holder->transform());
        a->SetSharedMaterial(Flat(nearFirst ? Color::red() : Color::green()));
        b->SetSharedMaterial(Flat(nearFirst ? Color::green() : Color::red()));
        Camera* camera = Looking({0, 0, -4}, {0, 0, 0});
        tw.Step();
        EXPECT_TRUE(Near(Screenshot()->GetPixel(32, 32), Color::red())) << "near made first: " << nearFirst;
        // Destroying the holder takes both boxes with it, so neither they nor the camera reach
        // into the next round.
        DestroyImmediate(holder);
        DestroyImmediate(camera->gameObject());
    }
}

TEST_F(GlRenderTest, CameraViewportsSplitTheScreen) {
    MakeCube({0, 0, 0})->SetSharedMaterial(Flat(Color::white()));
    Camera* left = Looking({0, 0, -3}, {0, 0, 0});
    left->rect = Rect(0, 0, 0.5f, 1);
    left->backgroundColor = Color::blue();
    Camera* right = Looking({0, 0, -3}, {0, 0, 0});
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->backgroundColor = Color::green();
    // The higher depth draws this camera after the left one. Its clear must stay inside its own
    // rect, or the left half would turn green too.
    right->depth = 1;
    right->cullingMask = 0;  // sees no layer: only its clear
    tw.Step();

    auto shot = Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel(1, 32), Color::blue()));
    EXPECT_TRUE(Near(shot->GetPixel(16, 32), Color::white()));  // the cube, in the middle of the left half
    EXPECT_TRUE(Near(shot->GetPixel(40, 32), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(62, 32), Color::green()));
}

TEST_F(GlRenderTest, RenderTextureCameraReadsBackWithReadPixels) {
    MakeCube({0, 0, 0})->SetSharedMaterial(Flat(Color::red()));
    auto target = std::make_shared<RenderTexture>(16, 16);
    Camera* camera = Looking({0, 0, -3}, {0, 0, 0});
    camera->targetTexture = target;
    camera->backgroundColor = Color::blue();
    tw.Step();

    // ReadPixels copies from the active texture. The setting is shared, so it is put back to null
    // right after the copy.
    RenderTexture::SetActive(target);
    Texture2D copy(16, 16);
    ReadPixels(copy, Rect(0, 0, 16, 16));
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(copy.GetPixel(8, 8), Color::red()));
    EXPECT_TRUE(Near(copy.GetPixel(0, 0), Color::blue()));
    // The screen itself saw no camera.
    EXPECT_TRUE(Near(Screenshot()->GetPixel(32, 32), Color::black()));
}

TEST_F(GlRenderTest, FogFadesFarSurfacesToItsColour) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogColor = Color::white();
    settings.fogStartDistance = 1;
    // Linear fog grows from none at distance 1 to full at 20. The black cube's centre is 2.5 away,
    // which gives (2.5 - 1) / 19, about 0.08.
    settings.fogEndDistance = 20;
    MakeCube({0, 0, 0})->SetSharedMaterial(Flat(Color::black()));
    // Centred 32.5 units from the camera, past the fog's end, so it shows pure fog colour whatever
    // its own material. The scale of 40 makes it reach the corner pixel sampled below.
    MakeCube({0, 0, 30})->transform()->SetLocalScale({40, 40, 1});
    Looking({0, 0, -2.5f}, {0, 0, 0});
    tw.Step();
    auto shot = Screenshot();
    EXPECT_LT(Brightness(shot->GetPixel(32, 32)), 0.2f);  // near: nearly its own black
    EXPECT_GT(Brightness(shot->GetPixel(2, 2)), 0.9f);    // the far wall is all fog
}

TEST_F(GlRenderTest, ParticlesShowAsSpotsFacingTheCamera) {
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // With no speed and no emission rate, the three emitted particles stay at the emitter in the
    // middle of the view; the 10 s lifetime keeps them alive across the frames.
    sparks->main.startSpeed = 0;
    sparks->main.startSize = 0.5f;
    sparks->main.startLifetime = 10;
    sparks->main.startColor = Color::red();
    sparks->emission.rateOverTime = 0;
    sparks->Emit(3);
    Camera* camera = Looking({0, 0, -3}, {0, 0, 0});
    tw.Step();
    auto shot = Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel(32, 32), Color::red(), 0.1f));
    EXPECT_TRUE(Near(shot->GetPixel(32, 50), Color::black())) << "a soft round spot, not a screen-filling quad";
    // Seen from the side the spot still faces the camera.
    camera->transform()->SetPosition({3, 0, 0});
    camera->transform()->LookAt(Vector3(0, 0, 0));
    // A quad fixed in the XY plane would be edge-on from here and vanish.
    tw.Step();
    EXPECT_TRUE(Near(Screenshot()->GetPixel(32, 32), Color::red(), 0.1f));
    sparks->Clear();
    tw.Step();
    EXPECT_TRUE(Near(Screenshot()->GetPixel(32, 32), Color::black()));
}

TEST_F(GlRenderTest, LinesFaceTheCameraWithTheirWidthsAndColours) {
    auto* line = GameObject::Create("Guide")->AddComponent<LineRenderer>();
    line->SetPositions({{-5, 0, 0}, {5, 0, 0}});
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = Color::green();
    Looking({0, 0, -3}, {0, 0, 0});
    tw.Step();
    auto shot = Screenshot();
    // The line's ends lie outside the view, so it must show near both side edges.
    EXPECT_TRUE(Near(shot->GetPixel(5, 32), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(58, 32), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(32, 45), Color::black()));
}

TEST_F(GlRenderTest, CubemapFacesLookAlongTheirAxes) {
    MakeCube({0, 0, 3})->SetSharedMaterial(Flat(Color::red()));
    Camera* camera = Looking({0, 0, 0}, {0, 0, 1});
    camera->backgroundColor = Color::blue();
    Cubemap cube(8);
    // Bits 4 and 5 select the +Z and -Z faces, a mask of 48. The red cube stands on the +Z side,
    // so the opposite face shows just the blue background.
    ASSERT_TRUE(camera->RenderToCubemap(cube, (1 << 4) | (1 << 5)));
    EXPECT_TRUE(Near(cube.GetPixel(CubemapFace::PositiveZ, 4, 4), Color::red()));
    EXPECT_TRUE(Near(cube.GetPixel(CubemapFace::NegativeZ, 4, 4), Color::blue()));
}

}  // namespace
