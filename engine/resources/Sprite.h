#pragma once
// A rectangle of a texture drawn as a 2D image, with a pivot and a pixels-to-world scale.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Texture2D.h"

namespace engine {

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;                    // in texture pixels, origin at the bottom-left
    Vector2 pivot{0.5f, 0.5f};    // normalised within rect
    float pixelsPerUnit = 100.0f;
    // Edges kept unstretched when a sliced image draws it, in pixels: left, bottom, right, top.
    Vector4 border;

    // nullptr with an error line for a missing texture, a rect that is empty or leaves the
    // texture, or a non-positive pixelsPerUnit. The sprite takes the texture's name and path.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
};

}  // namespace engine
