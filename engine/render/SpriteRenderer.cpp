/*
 * Computes a sprite's world box from its pixel size, pivot and mirroring.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Sprite.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    if (!sprite || sprite->pixelsPerUnit <= 0.0f) return Renderer::bounds();
    const float w = sprite->rect.width / sprite->pixelsPerUnit,
                h = sprite->rect.height / sprite->pixelsPerUnit;
    // The pivot is a fraction of the sprite's size. With width 1 and pivot.x 0.25 the sprite spans
    // -0.25 to 0.75; flipX makes left -(-0.25 + 1) = -0.75, so it spans -0.75 to 0.25.
    float left = -sprite->pivot.x * w, bottom = -sprite->pivot.y * h;
    // Mirroring turns the sprite about its pivot.
    if (flipX) left = -(left + w);
    if (flipY) bottom = -(bottom + h);
    Bounds local;
    local.SetMinMax({left, bottom, 0.0f}, {left + w, bottom + h, 0.0f});
    return LocalToWorld(local);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
