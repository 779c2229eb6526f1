#pragma once
// Tweens of how things are drawn: sprite renderer colour and alpha, material colours.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "kits/tween/Tween.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace kits {

Tween TweenColor(engine::SpriteRenderer* renderer, engine::Color end, float duration);
Tween TweenFade(engine::SpriteRenderer* renderer, float endAlpha, float duration);

// A colour property of a material ("_Color" unless named). The tween holds the material weakly:
// once nothing else keeps it, the tween does nothing more. Give it an owner to tie it to an object.
Tween TweenColor(const std::shared_ptr<engine::Material>& material, engine::Color end, float duration,
                 std::string property = "_Color");
Tween TweenFade(const std::shared_ptr<engine::Material>& material, float endAlpha, float duration,
                std::string property = "_Color");

}  // namespace kits
