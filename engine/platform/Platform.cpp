/*
 * Chooses how the engine shows itself at start-up and connects the matching backends to the
 * world's systems. Start tries a window first, then off-screen drawing, then running with nothing
 * drawn, and returns the kind it ended up with. Each attempt reports failure through a text that
 * goes into the log, so a missing display or graphics driver leads to a simpler mode and not to an
 * error.
 */
#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/SdlAudioOutput.h"
#include "engine/platform/SdlInputBackend.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/EglHeadlessContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The window and the renderer are both made before the world is touched, so a failure here leaves
// its systems as they were for the headless attempts that follow.
bool StartWindow(World& world, const PlatformRequest& request, std::string& why) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(request.title, request.width, request.height, why);
    if (!window) return false;
    // The window is moved into the renderer below, but moving a unique_ptr does not move the
    // object, so this reference stays good for the input backend as long as the window lives.
    SdlWindow& handle = *window;
    std::unique_ptr<GlRenderBackend> renderer = GlRenderBackend::Create(std::move(window), why);
    if (!renderer) return false;
    Log("Platform: window, drawing through " + renderer->description());
    Application::SetClipboardHandler([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    world.GetSystem<RenderSystem>().SetBackend(std::move(renderer));
    world.GetSystem<InputSystem>().SetBackend(std::make_unique<SdlInputBackend>(&handle));
    // Sound is optional: its failure has its own text, ends in a warning, and the window start
    // still succeeds.
    std::string audioWhy;
    if (std::unique_ptr<SdlAudioOutput> audio = SdlAudioOutput::Open(audioWhy))
        world.GetSystem<AudioSystem>().SetOutput(std::move(audio));
    else
        LogWarning("Audio: no output device (" + audioWhy + "); playing silently");
    return true;
}

// Sets a render backend only; input and audio keep what they had.
bool StartPictures(World& world, std::string& why) {
    std::unique_ptr<EglHeadlessContext> context = EglHeadlessContext::Create(why);
    if (!context) return false;
    std::unique_ptr<GlRenderBackend> renderer = GlRenderBackend::Create(std::move(context), why);
    if (!renderer) return false;
    Log("Platform: headless, drawing through " + renderer->description());
    world.GetSystem<RenderSystem>().SetBackend(std::move(renderer));
    return true;
}

}  // namespace

const char* Platform::Name(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Window: return "window";
        case PlatformKind::HeadlessPictures: return "headless with pictures";
        case PlatformKind::HeadlessData: return "headless";
    }
    // Reached only by a value outside the three kinds.
    return "headless";
}

PlatformKind Platform::Start(World& world, const PlatformRequest& request) {
    // Layout measures with the font that draws, in every mode, so hit areas match the pictures.
    if (!TextLayout::Install()) LogWarning("Fonts: none found; text sizes are estimated");
    std::string why;
    if (!request.headless) {
        // With no display, the window is not attempted at all and the reason is filled in here.
        if (!HasDisplay())
            why = "no display";
        else if (StartWindow(world, request, why))
            return PlatformKind::Window;
        Log("Platform: no window (" + why + "); running headless");
    }
    // This also serves a window request that failed, but only when pictures were asked for.
    if (request.pictures) {
        if (StartPictures(world, why)) return PlatformKind::HeadlessPictures;
        LogWarning("Platform: no headless OpenGL (" + why + "); screenshots show clear colours only");
    }
    Log("Platform: headless, nothing drawn");
    return PlatformKind::HeadlessData;
}

}  // namespace engine
