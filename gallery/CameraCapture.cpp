/*
 * Renders cameras one after another into a temporary render texture and copies the result into a
 * new texture. A guard object records the state that the capture disturbs and restores it when
 * Render returns, on the failure path too.
 */
#include "gallery/CameraCapture.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelReadback.h"
#include "engine/render/RenderTexture.h"
#include "gallery/TextureUtility.h"

namespace {

// Puts the cameras' targets and rects and the active render texture back when it goes.
class CameraStateGuard {
public:
    explicit CameraStateGuard(const std::vector<engine::Camera*>& cameras)
        : active_(engine::RenderTexture::active()) {
        // Everything is saved before any camera is changed, so a camera listed twice has its
        // original target in both entries. The pointers are not owned and must outlive the guard.
        for (engine::Camera* camera : cameras)
            if (camera) saved_.push_back({camera, camera->targetTexture, camera->rect});
    }
    ~CameraStateGuard() {
        for (const Saved& s : saved_) {
            s.camera->targetTexture = s.target;
            s.camera->rect = s.rect;
        }
        engine::RenderTexture::SetActive(active_);
    }
    CameraStateGuard(const CameraStateGuard&) = delete;
    CameraStateGuard& operator=(const CameraStateGuard&) = delete;

private:
    struct Saved {
        engine::Camera* camera;
        std::shared_ptr<engine::RenderTexture> target;
        engine::Rect rect;
    };
    std::vector<Saved> saved_;
    std::shared_ptr<engine::RenderTexture> active_;
};

}  // namespace

std::shared_ptr<engine::Texture2D> CameraCapture::Render(const std::vector<engine::Camera*>& cameras, int width,
                                                         int height) {
    // Must come before the first change to a camera or to the active texture.
    CameraStateGuard guard(cameras);
    auto target = std::make_shared<engine::RenderTexture>(width, height, 24);
    if (!target->Create()) {
        engine::LogError("Camera screenshot: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                         " picture");
        return nullptr;
    }
    for (engine::Camera* camera : cameras) {
        if (!camera) continue;
        camera->targetTexture = target;
        camera->Render();
    }
    // ReadPixels takes its pixels from the active render texture, so the target has to be made
    // active first.
    engine::RenderTexture::SetActive(target);
    std::shared_ptr<engine::Texture2D> picture = TextureUtility::CreateTexture(width, height, engine::TextureFormat::RGB24);
    engine::ReadPixels(*picture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    for (engine::Color32& pixel : picture->pixels) pixel.a = 255;  // the picture has no alpha channel
    // Comes after the alpha loop so that the applied pixels include it.
    picture->Apply();
    target->Release();
    return picture;
}
