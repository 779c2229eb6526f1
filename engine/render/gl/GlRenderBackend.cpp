/*
 * Runs a frame from start to finish: clear the screen target, draw the camera views, draw the UI
 * canvases on top, then hand the result to the context. Cameras with a target texture draw into a
 * framebuffer from the asset cache, the others into the shared screen target. Single cameras,
 * cubemap faces and pixel readback use the same scene drawer and targets outside the frame. The
 * public drawing and reading calls first make the context current, which DrawView relies on.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Cubemap.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlAssetCache.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlSceneDrawer.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/GlUiDrawer.h"
#include "engine/ui/draw/CanvasDrawList.h"

namespace engine {
namespace {
// Copies of assets that are gone are dropped this often.
constexpr int kPurgeEveryFrames = 300;
}  // namespace

// Members are destroyed in reverse order, so `context`, declared first, outlives the two targets,
// which go after the destructor's body has run.
struct GlRenderBackend::Impl {
    std::unique_ptr<GlContext> context;
    std::unique_ptr<GlAssetCache> assets;
    std::unique_ptr<GlSceneDrawer> scene;
    std::unique_ptr<GlUiDrawer> ui;
    GlTarget screen;
    // Scratch target that DrawCubemap draws each face into before reading it back.
    GlTarget cubeFace;
    CanvasDrawList canvases;
    int frames = 0;

    ~Impl() {
        // GL objects go while the context is still current.
        if (context) context->MakeCurrent();
        // The drawers were built on the asset cache, so they go before it.
        ui.reset();
        scene.reset();
        assets.reset();
    }

    bool EnsureScreen() {
        // At least 1 x 1, so a screen of zero size still gets a framebuffer.
        return screen.Ensure(std::max(Screen::width, 1), std::max(Screen::height, 1));
    }
};

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::unique_ptr<GlContext> context, std::string& why) {
    // Has to come first: the asset cache already makes a GL texture in its constructor.
    if (!context || !context->MakeCurrent()) {
        why = "the GL context cannot be made current";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->context = std::move(context);
    impl->assets = std::make_unique<GlAssetCache>();
    impl->scene = std::make_unique<GlSceneDrawer>(*impl->assets);
    impl->ui = std::make_unique<GlUiDrawer>(*impl->assets);
    std::string error;
    if (!impl->scene->Build(error) || !impl->ui->Build(error)) {
        why = "shaders: " + error;
        return nullptr;
    }
    if (!impl->EnsureScreen()) {
        why = "the screen framebuffer is incomplete";
        return nullptr;
    }
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderBackend::~GlRenderBackend() = default;

std::string GlRenderBackend::description() const { return impl_->context->description(); }

void GlRenderBackend::DrawView(const CameraView& view, const RenderFrame& scene) {
    GlTarget* target = view.target ? impl_->assets->TargetOf(*view.target) : &impl_->screen;
    // A view whose target texture cannot be set up is skipped, and the rest of the frame goes on.
    if (!target) return;
    target->Bind();
    impl_->scene->Draw(view, scene);
}

void GlRenderBackend::DrawFrame(const RenderFrame& frame) {
    if (!impl_->context->MakeCurrent()) return;
    impl_->EnsureScreen();
    impl_->scene->ResetCounters();
    // The screen keeps nothing from the last frame where no camera draws.
    impl_->screen.Bind();
    // glClear obeys the scissor box, so one left enabled would clear only part of the screen.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const CameraView& view : frame.views) DrawView(view, frame);
    // Copied here, after the views of this frame, so later DrawCamera and DrawCubemap calls don't
    // alter the reported count.
    sceneDrawCalls_ = impl_->scene->drawCalls();

    impl_->canvases.Build(World::TryCurrent(), impl_->screen.width(), impl_->screen.height());
    // The last view may have left a render texture's framebuffer bound.
    impl_->screen.Bind();
    uiDrawCalls_ = impl_->ui->Draw(impl_->canvases, impl_->screen.width(), impl_->screen.height());

    impl_->context->Present(impl_->screen.framebuffer(), impl_->screen.width(), impl_->screen.height());
    if (++impl_->frames % kPurgeEveryFrames == 0) impl_->assets->Purge();
}

void GlRenderBackend::DrawCamera(const CameraView& view, const RenderFrame& scene) {
    if (!impl_->context->MakeCurrent()) return;
    impl_->EnsureScreen();
    DrawView(view, scene);
}

// Bit n of faceMask selects face n: a mask of 5 (bits 0 and 2) redraws +X and +Y and leaves the
// other faces alone.
void GlRenderBackend::DrawCubemap(const CameraView& view, const RenderFrame& scene, Cubemap& target, int faceMask) {
    if (!impl_->context->MakeCurrent()) return;
    const int size = target.width();
    if (size <= 0 || !impl_->cubeFace.Ensure(size, size)) return;
    // +X, -X, +Y, -Y, +Z, -Z: the directions each face looks along, and their up vectors.
    static const Vector3 forward[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    static const Vector3 up[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    const Vector3 eye = view.camera->transform()->position();
    std::vector<Color32> pixels;
    for (int face = 0; face < 6; ++face) {
        if (!(faceMask & (1 << face))) continue;
        CameraView faceView = view;
        faceView.target = nullptr;
        faceView.pixelRect = Rect(0, 0, static_cast<float>(size), static_cast<float>(size));
        // Six square views of 90 degrees meet edge to edge and cover all directions.
        faceView.projection = Matrix4x4::Perspective(90.0f, 1.0f, view.camera->nearClipPlane, view.camera->farClipPlane);
        const Quaternion inverse = Quaternion::Inverse(Quaternion::LookRotation(forward[face], up[face]));
        // Moves the eye to the origin, undoes the face's rotation, then flips z, because GL
        // cameras look along -Z. For the +Z face with the eye at (0, 0, 5), a point at (0, 0, 8)
        // goes to z = 3 and then to -3, in front of the camera.
        faceView.worldToCamera = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(-(inverse * eye), inverse, Vector3::one());
        impl_->cubeFace.Bind();
        impl_->scene->Draw(faceView, scene);
        impl_->cubeFace.Read(0, 0, size, size, pixels);
        std::vector<Color> colors(pixels.begin(), pixels.end());
        target.SetPixels(colors, static_cast<CubemapFace>(face));
    }
}

// On success `out` holds width x height pixels, opaque black where the rectangle lies off the
// screen. It is left empty if the context is lost or the size is not positive.
void GlRenderBackend::ReadScreen(int x, int y, int width, int height, std::vector<Color32>& out) {
    out.clear();
    if (!impl_->context->MakeCurrent() || width <= 0 || height <= 0) return;
    // Only the part on the screen is read, then copied into place row by row. With x = -2 and
    // width = 5 on a wide screen, x0 = 0 and x1 = 3, so three pixels land in columns 2 to 4 of
    // each row.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, impl_->screen.width()), y1 = std::min(y + height, impl_->screen.height());
    out.assign(static_cast<size_t>(width) * height, Color32{0, 0, 0, 255});
    if (x1 <= x0 || y1 <= y0) return;
    std::vector<Color32> block;
    impl_->screen.Read(x0, y0, x1 - x0, y1 - y0, block);
    for (int row = y0; row < y1; ++row)
        std::copy_n(block.begin() + static_cast<size_t>(row - y0) * (x1 - x0), x1 - x0,
                    out.begin() + static_cast<size_t>(row - y) * width + (x0 - x));
}

void GlRenderBackend::SyncTexture(RenderTexture& texture) {
    if (!impl_->context->MakeCurrent()) return;
    GlTarget* target = impl_->assets->FindTarget(texture);
    // With nothing drawn yet, or a size changed since the last drawing, the texture keeps the
    // pixels it has.
    if (!target || target->width() != texture.width || target->height() != texture.height) return;
    std::vector<Color32> pixels;
    target->Read(0, 0, texture.width, texture.height, pixels);
    texture.StoreDrawnPixels(std::move(pixels));
}

}  // namespace engine
