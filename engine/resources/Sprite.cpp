/*
 * Builds a sprite from a texture after checking that the rect lies inside it and the scale is
 * usable. Every refusal logs the reason and returns nullptr before anything is allocated.
 */
#include "engine/resources/Sprite.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        LogError("Sprite: cannot create a sprite without a texture");
        return nullptr;
    }
    // Written so NaN fails every test.
    const bool rectInside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                            rect.xMax() <= static_cast<float>(texture->width) &&
                            rect.yMax() <= static_cast<float>(texture->height);
    // Touching the far edge is allowed: on a texture 64 pixels wide an xMax of 64 passes and 64.5
    // is refused.
    if (!rectInside) {
        LogError("Sprite: rect (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                 std::to_string(rect.width) + ", " + std::to_string(rect.height) + ") is not inside texture '" +
                 texture->name + "' (" + std::to_string(texture->width) + "x" + std::to_string(texture->height) + ")");
        return nullptr;
    }
    // The negated comparison also catches NaN, and isfinite rejects infinity.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        LogError("Sprite: pixelsPerUnit must be positive for texture '" + texture->name + "'");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    // Path and name must be copied before the move below, which leaves the texture pointer null.
    sprite->path = texture->path;
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
