/*
 * Renders cameras that do nothing but clear to a colour, then reads pixels back to see what
 * reached the screen, a render texture or a cubemap face. Since no geometry is involved, each
 * expected colour follows from camera depth, viewport and clear flags. A screen capture shows the
 * last stepped frame, so the tests step the world before they capture.
 */
#include <memory>

#include "engine/render/Cubemap.h"
#include "engine/render/PixelReadback.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/tests/RenderFixture.h"

using namespace engine;

namespace {

class ScreenCaptureTest : public engine::testing::RenderFixture {
protected:
    // The base constructor has already set the larger size; this small one keeps the pixel
    // coordinates below easy to follow.
    ScreenCaptureTest() {
        Screen::width = 64;
        Screen::height = 32;
    }
    Camera* Clearing(const Color& colour, float depth, Rect rect = {0, 0, 1, 1}) {
        Camera* camera = MakeCamera({0, 0, -10});
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = colour;
        camera->depth = depth;
        camera->rect = rect;
        return camera;
    }
};

TEST_F(ScreenCaptureTest, CaptureShowsEachCamerasClearInDepthOrder) {
    std::shared_ptr<Texture2D> empty = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetPixel(10, 10), Color::black());  // nothing drew yet

    // Half of 64 columns starts this viewport at column 32, which is why columns 31 and 32 are
    // compared below.
    Clearing(Color::blue(), 1, {0.5f, 0, 0.5f, 1});  // made first, drawn last
    Camera* full = Clearing(Color(1, 0, 0, 0.2f), 0);
    Camera* depthOnly = Clearing(Color::green(), 2);
    depthOnly->clearFlags = CameraClearFlags::Depth;  // clears nothing that shows
    tw.Step();

    std::shared_ptr<Texture2D> shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 64);
    EXPECT_EQ(shot->height, 32);
    EXPECT_EQ(shot->GetPixel(10, 5), Color::red());  // opaque, whatever the clear's alpha
    EXPECT_EQ(shot->GetPixel(31, 5), Color::red());
    EXPECT_EQ(shot->GetPixel(32, 5), Color::blue());

    // Scale 2 doubles the picture to 128 wide, moving the colour border to column 64, so column 65
    // is blue.
    std::shared_ptr<Texture2D> large = ScreenCapture::CaptureScreenshotAsTexture(2);
    EXPECT_EQ(large->width, 128);
    EXPECT_EQ(large->GetPixel(65, 60), Color::blue());

    // Each frame shows only what drew in it.
    full->SetEnabled(false);
    tw.Step();
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture()->GetPixel(10, 5), Color::black());
}

TEST_F(ScreenCaptureTest, ReadPixelsTakesTheActiveRenderTextureElseTheScreen) {
    Clearing(Color::red(), 0);
    auto target = std::make_shared<RenderTexture>(16, 16);
    Camera* mapCamera = Clearing(Color::green(), 0);
    mapCamera->targetTexture = target;
    // Disabled, it is left out of the stepped frame and draws just when Render is called.
    mapCamera->SetEnabled(false);
    mapCamera->Render();  // drawn by hand, as a capture of a set of cameras does
    tw.Step();

    Texture2D picture(8, 8);
    RenderTexture::SetActive(target);
    ReadPixels(picture, Rect(4, 4, 8, 8), 0, 0);
    EXPECT_EQ(picture.GetPixel(7, 7), Color::green());
    RenderTexture::SetActive(nullptr);
    // The 4 x 4 block lands at columns and rows 4 to 7, so (5, 5) changes while (0, 0) keeps its
    // green.
    ReadPixels(picture, Rect(0, 0, 4, 4), 4, 4);
    EXPECT_EQ(picture.GetPixel(5, 5), Color::red());
    EXPECT_EQ(picture.GetPixel(0, 0), Color::green());

    // A block hanging off the source is cut, with a warning, not read past the end.
    ReadPixels(picture, Rect(60, 28, 8, 8), 0, 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "reaches outside"));
    // From (60, 28) a 64 x 32 screen has 4 x 4 pixels left, so (3, 3) is the last one copied; it
    // was green before.
    EXPECT_EQ(picture.GetPixel(3, 3), Color::red());

    std::shared_ptr<Texture2D> block = ReadScreenPixels(Rect(2, 2, 3, 3));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->width, 3);
    EXPECT_EQ(block->GetPixel(1, 1), Color::red());
}

TEST_F(ScreenCaptureTest, CamerasFillCubemapFacesOnTheirMask) {
    Camera* probe = Clearing(Color::cyan(), 0);
    Cubemap cube(4);
    // The mask holds one bit per face, at the position of the face's enum value; faces left out
    // keep their clear pixels.
    EXPECT_TRUE(probe->RenderToCubemap(cube, 1 << static_cast<int>(CubemapFace::PositiveY)));
    EXPECT_EQ(cube.GetPixel(CubemapFace::PositiveY, 3, 3), Color::cyan());
    EXPECT_EQ(cube.GetPixel(CubemapFace::NegativeY, 3, 3), Color::clear());
    Cubemap none(0);
    EXPECT_FALSE(probe->RenderToCubemap(none));
}

}  // namespace
