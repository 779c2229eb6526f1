/*
 * Tests the camera's conversions between world, screen and viewport space, its aspect, and the
 * choice of the main camera. The round-trip and centre-ray tests run over one table of projections
 * and viewport rects, making a camera for each row and switching it off afterwards so that it does
 * not stay active beside the next. The expected pixel values rest on a 1280 by 720 screen.
 */
#include <cmath>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/tests/RenderFixture.h"

using namespace engine;
using engine::testing::Near;

namespace {

class CameraTest : public engine::testing::RenderFixture {};

struct Projection {
    const char* name;
    bool orthographic;
    Rect rect;
};

// Rects are fractions of the target, so the right half of a 1280 pixel wide screen starts at pixel
// 640. The partial rects catch conversions that ignore the rect's offset or size.
const std::vector<Projection> kProjections = {
    {"perspective, full screen", false, {0, 0, 1, 1}},
    {"perspective, right half", false, {0.5f, 0, 0.5f, 1}},
    {"orthographic, full screen", true, {0, 0, 1, 1}},
    {"orthographic, bottom-left quarter", true, {0, 0, 0.5f, 0.5f}},
};

Camera* Configure(Camera* camera, const Projection& p) {
    camera->orthographic = p.orthographic;
    camera->orthographicSize = 7.0f;
    camera->fieldOfView = 50.0f;
    camera->rect = p.rect;
    return camera;
}

TEST_F(CameraTest, WorldToScreenToWorldComesBackForBothProjections) {
    // All four points lie ahead of the camera at z -15. A point at depth zero would have no
    // perspective projection to come back from.
    const std::vector<Vector3> points = {{0, 0, 0}, {3, -1, 4}, {-6, 5, 20}, {1, 2, -3}};
    for (const Projection& p : kProjections) {
        SCOPED_TRACE(p.name);
        Camera* camera = Configure(MakeCamera({1, 2, -15}, {10, 20, 0}), p);
        for (const Vector3& world : points) {
            // The z of the screen point holds the depth along the view, without which one pixel
            // would stand for a whole line of world points.
            const Vector3 screen = camera->WorldToScreenPoint(world);
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 1e-3f));
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, 1e-3f));
        }
        camera->gameObject()->SetActive(false);
    }
}

TEST_F(CameraTest, RayThroughTheMiddleOfTheRectFollowsTheLookDirection) {
    for (const Projection& p : kProjections) {
        SCOPED_TRACE(p.name);
        Camera* camera = Configure(MakeCamera({4, 3, -8}, {25, -40, 0}), p);
        const Rect pixels = camera->pixelRect();
        const Ray ray = camera->ScreenPointToRay({pixels.center().x, pixels.center().y, 0});
        const Transform& t = *camera->transform();
        EXPECT_TRUE(Near(ray.direction, t.forward()));
        // Rays start on the near plane, not at the camera's own position.
        EXPECT_TRUE(Near(ray.origin, t.position() + t.forward() * camera->nearClipPlane, 1e-3f));
        EXPECT_TRUE(Near(camera->ViewportPointToRay({0.5f, 0.5f, 0}).direction, t.forward()));
        camera->gameObject()->SetActive(false);
    }
}

TEST_F(CameraTest, ScreenPositionsFollowTheLeftHandedAxes) {
    // Looking down +Z from the origin with a 90 degree view: one unit right at one unit ahead
    // lies at the view's right edge divided by the aspect (16:9).
    Camera* camera = MakeCamera({0, 0, 0});
    camera->fieldOfView = 90.0f;
    // At distance 1 a 90 degree view reaches 1 unit up and 16/9 units right, so x is 640 + 360 =
    // 1000. In the next check, 1 unit up at distance 2 is half way to the top edge: 360 + 180 =
    // 540.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({1, 0, 1}), {640 + 640 * 9.0f / 16.0f, 360, 1}, 1e-2f));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 1, 2}), {640, 360 + 180, 2}, 1e-2f));
    // Points behind the camera report a negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
    // Off-centre rays of a perspective camera spread out; an orthographic camera's stay parallel.
    EXPECT_GT(camera->ScreenPointToRay({0, 0, 0}).direction.x, -1.0f);
    // Pixel (0, 0) is the bottom-left corner, so its ray leans to the left.
    EXPECT_LT(camera->ScreenPointToRay({0, 0, 0}).direction.x, 0.0f);
    camera->orthographic = true;
    EXPECT_TRUE(Near(camera->ScreenPointToRay({0, 0, 0}).direction, Vector3::forward()));
    EXPECT_TRUE(Near(
        camera->ScreenPointToRay({0, 0, 0}).origin,
        {-camera->orthographicSize * 16.0f / 9.0f, -camera->orthographicSize, camera->nearClipPlane}, 1e-3f));
}

TEST_F(CameraTest, AspectComesFromTheTargetAndTheRect) {
    Camera* camera = MakeCamera({0, 0, 0});
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    camera->rect = Rect(0, 0, 0.5f, 1);
    EXPECT_FLOAT_EQ(camera->aspect(), 640.0f / 720.0f);
    // A rect reaching past the target is cut to it.
    camera->rect = Rect(0.75f, 0, 0.5f, 1);
    // The rect starts at pixel 960 and would end at 1600; cut at 1280, it keeps 320.
    EXPECT_FLOAT_EQ(camera->pixelRect().width, 320.0f);
    camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
    camera->rect = Rect(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->pixelWidth(), 256);
    // A set aspect replaces the computed 256 / 128 = 2 until ResetAspect.
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera({0, 0, 0}, {}, "Other");
    Camera* first = MakeCamera({0, 0, 0}, {}, "First");
    Camera* second = MakeCamera({0, 0, 0}, {}, "Second");
    first->gameObject()->tag = "MainCamera";
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), first);
    // Disabling also takes the camera out of the count, which leaves Other and Second.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    // Deactivating the GameObject works like disabling the camera. Other is still enabled but
    // lacks the tag, so there is no main camera.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

}  // namespace
