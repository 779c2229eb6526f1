/*
 * Checks that CameraCapture::Render draws a list of cameras into one picture and puts back the
 * state it borrows. Each camera clears its part of the target to a plain colour, so a single pixel
 * tells which camera drew there. The tests compare target textures, view rectangles and the active
 * render texture with their values from before the call, for a good size and for an invalid one.
 */
#include "gallery/CameraCapture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/tests/RenderFixture.h"

using namespace engine;

namespace {

class CameraCaptureTest : public engine::testing::RenderFixture {
protected:
    Camera* Clearing(const Color& colour, Rect rect = {0, 0, 1, 1}) {
        Camera* camera = MakeCamera({0, 0, -10});
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = colour;
        camera->rect = rect;
        return camera;
    }
};

TEST_F(CameraCaptureTest, LaterCamerasDrawOverEarlierOnesAndStateComesBack) {
    Camera* back = Clearing(Color::red());
    Camera* front = Clearing(Color::green(), {0.5f, 0, 0.5f, 1});
    // A separate target on one camera and an unrelated active texture show whether Render restores
    // the earlier values or merely clears them.
    auto mapTexture = std::make_shared<RenderTexture>(8, 8);
    front->targetTexture = mapTexture;
    auto active = std::make_shared<RenderTexture>(4, 4);
    RenderTexture::SetActive(active);

    // The null entry must be skipped without ending the capture. The front camera covers the right
    // half, from x = 16 of 32, so x = 4 stays red and x = 28 turns green.
    std::shared_ptr<Texture2D> picture = CameraCapture::Render({back, nullptr, front}, 32, 16);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 32);
    EXPECT_EQ(picture->GetPixel(4, 4), Color::red());
    EXPECT_EQ(picture->GetPixel(28, 4), Color::green());
    EXPECT_EQ(picture->pixels[0].a, 255);

    EXPECT_EQ(back->targetTexture, nullptr);
    EXPECT_EQ(front->targetTexture, mapTexture);  // its own target, not the screen
    EXPECT_EQ(front->rect, Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(RenderTexture::active(), active);
    // The active texture is shared state, so it is cleared before the next test.
    RenderTexture::SetActive(nullptr);
}

TEST_F(CameraCaptureTest, InvalidSizeGivesNothingAndRestoresTargets) {
    Camera* camera = Clearing(Color::red());
    auto own = std::make_shared<RenderTexture>(8, 8);
    camera->targetTexture = own;
    EXPECT_EQ(CameraCapture::Render({camera}, 0, 16), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Camera screenshot"));
    EXPECT_EQ(camera->targetTexture, own);
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

}  // namespace
