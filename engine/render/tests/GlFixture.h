#pragma once
// A render fixture whose world draws through the OpenGL renderer on a headless EGL context, so
// tests can look at real pixels. Skips, saying why, only where no EGL context can be had.
#include <memory>
#include <string>

#include "engine/render/PixelReadback.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/EglHeadlessContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/tests/RenderFixture.h"

namespace engine::testing {

class GlFixture : public RenderFixture {
protected:
    void SetUp() override {
        Screen::width = 64;
        Screen::height = 64;
        std::string why;
        auto context = EglHeadlessContext::Create(why);
        if (!context) GTEST_SKIP() << "no headless OpenGL here: " << why;
        auto backend = GlRenderBackend::Create(std::move(context), why);
        ASSERT_NE(backend, nullptr) << why;
        gl = backend.get();
        RenderSystem::Current()->SetBackend(std::move(backend));
    }

    std::shared_ptr<Texture2D> Screenshot() {
        return ReadScreenPixels(Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    }
    static float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }

    GlRenderBackend* gl = nullptr;
};

// Channels within `tolerance` (0..1) of each other.
inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.04f) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace engine::testing
