#pragma once
// Reading drawn pixels back into textures: what the active render texture (or, with none active,
// the screen as the last frame left it) holds.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// Copies the pixels of `source` (in pixels, from the bottom-left) into `destination` with the
// block's corner at (destX, destY). Parts outside the source or the destination are skipped with
// a warning. Screen pixels are opaque.
void ReadPixels(Texture2D& destination, const Rect& source, int destX = 0, int destY = 0);

// A new texture of the block's size holding the screen's pixels there (the active render texture
// is not consulted). Null with an error for an empty block.
std::shared_ptr<Texture2D> ReadScreenPixels(const Rect& source);

}  // namespace engine
