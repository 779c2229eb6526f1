#pragma once
// Draws a sprite on the object's XY plane, tinted and optionally mirrored.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in world units (pixels over pixelsPerUnit) around its pivot.
    Bounds bounds() const override;

    static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
