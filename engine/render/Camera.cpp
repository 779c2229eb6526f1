/*
 * Works out where a camera draws and converts points between world, viewport and screen space. The
 * pixel rect gives the aspect, the aspect shapes the projection, and the view and projection
 * matrices drive the point conversions and picking rays. An override set for aspect, view or
 * projection replaces the computed value. Nothing is cached, so results follow the transform, the
 * target size and the fields on the next call. Drawing and the list of cameras belong to
 * RenderSystem, which a camera joins in OnEnable and leaves in OnDisable.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {
namespace {

// Mirrors Z between the transform's +Z forward and the view space's -Z forward. It is its own
// inverse, so both view matrices can use it.
const Matrix4x4 kFlipZ = Matrix4x4::Scale({1.0f, 1.0f, -1.0f});

Vector3 Homogeneous(const Matrix4x4& m, const Vector4& v) {
    const Vector4 r = m * v;
    // With w near zero, as for a point in the plane of a perspective camera, there is nothing
    // finite to divide by, so x, y and z come back undivided.
    return std::fabs(r.w) > 1e-12f ? Vector3(r.x / r.w, r.y / r.w, r.z / r.w) : Vector3(r.x, r.y, r.z);
}

}  // namespace

// Null both without a render system and without a tagged camera; among several tagged ones the
// first in the system's list wins.
Camera* Camera::main() {
    RenderSystem* system = RenderSystem::Find();
    if (!system) return nullptr;
    for (Camera* camera : system->cameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderSystem* system = RenderSystem::Find();
    return system ? system->cameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() {
    return static_cast<int>(allCameras().size());
}

Rect Camera::pixelRect() const {
    const float targetWidth = static_cast<float>(targetTexture ? targetTexture->width : Screen::width);
    const float targetHeight = static_cast<float>(targetTexture ? targetTexture->height : Screen::height);
    // The part of rect that lies on the target.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    // The max keeps a rect with xMax below xMin from getting a negative size: it becomes empty
    // instead. On an 800 pixel wide target, x 0.5 with width 1 is cut to 400..800.
    return Rect::MinMaxRect(x0 * targetWidth, y0 * targetHeight, std::max(x0, x1) * targetWidth,
                            std::max(y0, y1) * targetHeight);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    const Rect r = pixelRect();
    // Uses the unrounded rect; an empty one gives 1, so the projection never divides by a zero
    // height here.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float value) {
    // Written as !(value > 0) so that NaN is refused along with zero and negatives. A refused
    // value leaves aspectOverride_ as it was.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        LogWarning("Camera: an aspect of " + std::to_string(value) + " is not usable; keeping the screen's",
                   this);
        return;
    }
    aspectOverride_ = value;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (viewOverride_) return *viewOverride_;
    // Only position and rotation count: a scaled camera object still sees the same view.
    const Transform& t = *transform();
    const Quaternion inverse = Quaternion::Inverse(t.rotation());
    // The inverse of "rotate, then move" is the inverse rotation with the position rotated back
    // and negated; the flip comes last. From (0, 0, -10) unrotated, the world origin lands at view
    // z -10, ten units ahead.
    return kFlipZ * Matrix4x4::TRS(-(inverse * t.position()), inverse, Vector3::one());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    if (viewOverride_) return viewOverride_->inverse();
    const Transform& t = *transform();
    // Same factors inverted and in reverse order, so the flip is applied first. Scale must stay
    // out here too, or the two matrices would no longer undo each other.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()) * kFlipZ;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionOverride_) return *projectionOverride_;
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize;
        // Size 5 at aspect 2 shows -10..10 across and -5..5 up.
        return Matrix4x4::Ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = Homogeneous(projectionMatrix(), Vector4(view.x, view.y, view.z, 1.0f));
    const Rect r = pixelRect();
    // z is the view distance, not the projected depth, so ScreenToWorldPoint can take the result
    // back. It is negative behind the camera.
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.width, r.y + (ndc.y * 0.5f + 0.5f) * r.height, -view.z};
}

Vector3 Camera::ScreenToNdc(const Vector3& screen) const {
    const Rect r = pixelRect();
    // An empty rect divides by 1 instead of 0.
    const float w = r.width > 0.0f ? r.width : 1.0f, h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w * 2.0f - 1.0f, (screen.y - r.y) / h * 2.0f - 1.0f, 0.0f};
}

Vector3 Camera::UnprojectToView(float ndcX, float ndcY, float depthAhead) const {
    // Through the near and far points of the pixel, to the plane depthAhead in front of the
    // camera; this works for any projection, set or computed.
    const Matrix4x4 inverse = projectionMatrix().inverse();
    const Vector3 nearPoint = Homogeneous(inverse, {ndcX, ndcY, -1.0f, 1.0f});
    const Vector3 farPoint = Homogeneous(inverse, {ndcX, ndcY, 1.0f, 1.0f});
    const float span = farPoint.z - nearPoint.z;
    // View z is negative ahead, hence -depthAhead. With near 1 and far 101, a depth of 51 gives
    // (-51 + 1) / -100 = 0.5. t is not clamped, so depths outside the clip planes extrapolate
    // along the same line.
    const float t = std::fabs(span) > 1e-12f ? (-depthAhead - nearPoint.z) / span : 0.0f;
    return nearPoint + (farPoint - nearPoint) * t;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 ndc = ScreenToNdc(screen);
    return cameraToWorldMatrix().MultiplyPoint3x4(UnprojectToView(ndc.x, ndc.y, screen.z));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float w = r.width > 0.0f ? r.width : 1.0f, h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

// Ignores screen.z. Taking both ends from the inverse projection suits either kind: perspective
// rays spread out, orthographic ones run parallel from different origins.
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 ndc = ScreenToNdc(screen);
    const Matrix4x4 inverse = projectionMatrix().inverse();
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 nearPoint = toWorld.MultiplyPoint3x4(Homogeneous(inverse, {ndc.x, ndc.y, -1.0f, 1.0f}));
    const Vector3 farPoint = toWorld.MultiplyPoint3x4(Homogeneous(inverse, {ndc.x, ndc.y, 1.0f, 1.0f}));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    return ScreenPointToRay(ViewportToScreenPoint(viewport));
}

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->RenderNow(*this);
}

bool Camera::RenderToCubemap(Cubemap& cubemap, int faceMask) {
    RenderSystem* system = RenderSystem::Current();
    return system && system->RenderToCubemap(*this, cubemap, faceMask);
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Register(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

// The aspect, view and projection overrides are not described here, so they are out of reach
// through these entries.
void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Base<Behaviour>();
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("depth", &Camera::depth);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("cullingMask", &Camera::cullingMask);
    // [x, y, width, height], normalised.
    t.Property("rect", &Camera::rectAsVector, &Camera::SetRectFromVector);
    t.Field("targetTexture", &Camera::targetTexture);
    t.Field("layerCullDistances", &Camera::layerCullDistances);
    t.Field("layerCullSpherical", &Camera::layerCullSpherical);
    t.Field("useOcclusionCulling", &Camera::useOcclusionCulling);
    t.Method("Render", &Camera::Render);
}

}  // namespace engine
