/*
 * Checks Sprite::Create with one good call, which must keep the texture, its name, the pivot and
 * the scale, and a table of bad arguments, which must each give null and exactly one error line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/resources/Sprite.h"

namespace {

using engine::Rect;
using engine::Sprite;

TEST(Sprite, CreateKeepsTheTextureAndRefusesBadRects) {
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    texture->name = "Wheel";
    // 16 + 48 = 64 ends exactly on the right edge and is allowed; the bad case 32 + 33 = 65 is one
    // pixel over.
    auto sprite = Sprite::Create(texture, Rect(16, 0, 48, 32), {0, 1}, 32);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->name, "Wheel");
    EXPECT_FLOAT_EQ(sprite->pivot.y, 1.0f);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 32.0f);

    struct Bad { const char* label; std::shared_ptr<engine::Texture2D> texture; Rect rect; float ppu; };
    const std::vector<Bad> cases = {
        {"no texture", nullptr, Rect(0, 0, 1, 1), 100},
        {"empty rect", texture, Rect(0, 0, 0, 32), 100},
        {"past the right edge", texture, Rect(32, 0, 33, 32), 100},
        {"below the texture", texture, Rect(0, -1, 8, 8), 100},
        {"NaN rect", texture, Rect(NAN, 0, 8, 8), 100},
        {"zero pixels per unit", texture, Rect(0, 0, 8, 8), 0},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(Sprite::Create(c.texture, c.rect, {0.5f, 0.5f}, c.ppu), nullptr) << c.label;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u) << c.label;
    }
}

}  // namespace
