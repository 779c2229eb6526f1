#pragma once
// A view into the world: where it looks from, how it projects, what it clears to and which
// layers it shows. Headless nothing is drawn, but the projections, the picks (ScreenPointToRay)
// and the clear colour that screen captures show are all real.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Ray.h"

namespace engine {

class Cubemap;
class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float depth = 0.0f;             // cameras draw in rising depth, later ones over earlier ones
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
    int cullingMask = -1;                          // bit per layer
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};             // part of the target it draws to, normalised
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
    // Per layer, the distance beyond which that layer is not drawn; 0 uses farClipPlane.
    std::vector<float> layerCullDistances = std::vector<float>(kLayerCount, 0.0f);
    bool layerCullSpherical = false;  // cull distance measured from the camera, not along its view
    bool useOcclusionCulling = true;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // Width over height of the pixel rect, unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_.reset(); }

    // The rect in pixels of the target (the target texture, else the screen).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // View space looks down -Z (GL convention): the camera's forward turns into -Z.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m) { viewOverride_ = m; }
    void ResetWorldToCameraMatrix() { viewOverride_.reset(); }
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m) { projectionOverride_ = m; }
    void ResetProjectionMatrix() { projectionOverride_.reset(); }

    // Screen points are pixels from the bottom-left of the target with z the distance in world
    // units in front of the camera; viewport points are 0..1 across the camera's rect.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, unit direction.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Draws this camera now into its target (the screen when it has none), whether enabled or not.
    void Render();
    // Draws the six views from the camera's position into the faces whose bit is set in faceMask
    // (bit i for CubemapFace i); false for an empty cubemap.
    bool RenderToCubemap(Cubemap& cubemap, int faceMask = 63);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Camera>& t);

private:
    friend class RenderSystem;
    Vector4 rectAsVector() const { return {rect.x, rect.y, rect.width, rect.height}; }
    void SetRectFromVector(Vector4 v) { rect = Rect(v.x, v.y, v.z, v.w); }
    // The view-space point at normalised device x, y whose distance in front of the camera is depth.
    Vector3 UnprojectToView(float ndcX, float ndcY, float depth) const;
    Vector3 ScreenToNdc(const Vector3& screen) const;

    std::optional<float> aspectOverride_;
    std::optional<Matrix4x4> viewOverride_;
    std::optional<Matrix4x4> projectionOverride_;
    int systemSlot_ = -1;
};

}  // namespace engine
