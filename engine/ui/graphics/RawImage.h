#pragma once
// A texture drawn in the rect (screenshots, videos, pictures made at run time), through a uv
// rectangle.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Rect size = the shown part of the texture in pixels; anchors collapse to anchorMin.
    void SetNativeSize() override;

    static void Describe(TypeBuilder<RawImage>& t);
};

}  // namespace engine
