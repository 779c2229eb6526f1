/*
 * Builds an OpenGL 3.3 core context in stages: display, initialisation, API binding, extension
 * check, optional config, context, optional pbuffer, then making it current. Each stage relies on
 * the ones before it, and a failure puts its reason in `why` and returns null. Handles are stored
 * in the result object as they are made, so its destructor releases a half-built context the same
 * way as a finished one.
 */
#include "engine/render/gl/EglHeadlessContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>

namespace engine {
namespace {

// eglGetError reports on the latest EGL call of this thread and resets the code. So this has to
// run straight after the failed call, before `result` is destroyed and its destructor calls EGL
// again.
std::string ErrorText(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

// A null list counts as having no extensions; eglQueryString returns null for EGL_NO_DISPLAY where
// client extensions are not supported.
bool HasExtension(const char* list, const char* name) {
    return list && epoxy_extension_in_string(list, name);
}

// The surfaceless platform needs no device or server; the default display is the fallback.
EGLDisplay OpenDisplay(bool& surfaceless) {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    surfaceless = HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") &&
                  HasExtension(clientExtensions, "EGL_EXT_platform_base");
    if (surfaceless) {
        EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    // Reset because the extensions can be listed and the display still be refused; Create reports
    // this flag in the description.
    surfaceless = false;
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<EglHeadlessContext> EglHeadlessContext::Create(std::string& why) {
    bool surfaceless = false;
    EGLDisplay display = OpenDisplay(surfaceless);
    if (display == EGL_NO_DISPLAY) {
        why = "no EGL display";
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        why = ErrorText("eglInitialize");
        return nullptr;
    }
    auto result = std::unique_ptr<EglHeadlessContext>(new EglHeadlessContext());
    // Stored before the remaining steps, because the destructor does nothing without a display.
    result->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_API)) {
        why = ErrorText("eglBindAPI(OpenGL)");
        return nullptr;
    }
    const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
    const bool configless = HasExtension(displayExtensions, "EGL_KHR_no_config_context") ||
                            HasExtension(displayExtensions, "EGL_MESA_configless_context");
    const bool noSurface = HasExtension(displayExtensions, "EGL_KHR_surfaceless_context");

    EGLConfig config = nullptr;
    // The config can stay null only if the context needs neither a config nor a surface. The
    // pbuffer below needs one even where the context itself does not.
    if (!configless || !noSurface) {
        const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(display, wanted, &config, 1, &count) || count < 1) {
            why = "no EGL config for OpenGL";
            return nullptr;
        }
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext context = eglCreateContext(display, config ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        why = ErrorText("eglCreateContext(OpenGL 3.3 core)");
        return nullptr;
    }
    result->context_ = context;
    // Without the surfaceless extension a context needs some surface to become current. Frames are
    // drawn into offscreen targets, so a tiny one will do.
    if (!noSurface) {
        const EGLint size[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        result->surface_ = eglCreatePbufferSurface(display, config, size);
        if (result->surface_ == EGL_NO_SURFACE) {
            why = ErrorText("eglCreatePbufferSurface");
            return nullptr;
        }
    }
    if (!result->MakeCurrent()) {
        why = ErrorText("eglMakeCurrent");
        return nullptr;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    result->description_ = std::string("EGL ") + (surfaceless ? "surfaceless" : noSurface ? "no surface" : "pbuffer") +
                           " (" + (renderer ? renderer : "unknown renderer") + ")";
    return result;
}

EglHeadlessContext::~EglHeadlessContext() {
    if (!display_) return;
    // Unbound first, since EGL defers destroying a context or surface for as long as it is
    // current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised: other contexts in the process may share it.
}

void EglHeadlessContext::Present(unsigned, int, int) { glFlush(); }

bool EglHeadlessContext::MakeCurrent() {
    EGLSurface surface = surface_ ? surface_ : EGL_NO_SURFACE;
    return eglMakeCurrent(display_, surface, surface, context_) == EGL_TRUE;
}

}  // namespace engine
