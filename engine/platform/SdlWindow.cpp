/*
 * Opens an SDL window with its OpenGL context and copies finished offscreen frames to it. Open
 * builds the object step by step, so the destructor can clean up whichever parts exist.
 * UpdateScreenSize publishes the drawable size to Screen and works out the scale used for mouse
 * positions, while Present reads the drawable size anew for each frame.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // These attributes apply to windows and contexts created afterwards, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into its own target
    auto result = std::unique_ptr<SdlWindow>(new SdlWindow());
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        // No window is stored yet, so the destructor would skip this; it has to be done by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the destructor owns the clean-up: if the context fails, dropping result destroys
    // the window and quits the video subsystem.
    result->window_ = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    result->context_ = context;
    result->UpdateScreenSize();
    // Needs a current context, which SDL_GL_CreateContext has just made this one.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    result->description_ = std::string("SDL window (") + (renderer ? renderer : "unknown renderer") + ")";
    return result;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was created for, and the subsystem last.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlWindow::windowId() const { return SDL_GetWindowID(static_cast<SDL_Window*>(window_)); }

bool SdlWindow::MakeCurrent() {
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_)) == 0;
}

void SdlWindow::UpdateScreenSize() {
    int w = 0, h = 0, points = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &points, nullptr);
    if (w <= 0 || h <= 0) return;  // minimised: keep the last size
    // 2560 drawable pixels across 1280 window points give a scale of 2.
    pixelScale_ = points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.0f;
    Screen::width = w;
    Screen::height = h;
    Screen::orientation = w >= h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void SdlWindow::Present(unsigned framebuffer, int width, int height) {
    // A frame-rate target paces the loop itself; otherwise the display's refresh does.
    const int interval = Application::targetFrameRate > 0 ? 0 : 1;
    // swapInterval_ starts at -2, which is neither value, so the first frame always sets it; later
    // calls reach SDL only on a change.
    if (interval != swapInterval_) {
        SDL_GL_SetSwapInterval(interval);
        swapInterval_ = interval;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the frame when its size differs from the drawable's, for example just after a
    // resize.
    glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace engine
