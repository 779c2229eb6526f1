#include "kits/tween/RenderTweens.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "kits/tween/Tweens.h"

namespace kits {

using engine::Color;
using engine::Material;

Tween TweenColor(engine::SpriteRenderer* renderer, Color end, float duration) {
    return Tweens::To<Color>([renderer] { return renderer->color; }, [renderer](Color c) { renderer->color = c; }, end,
                             duration)
        .SetTarget(renderer);
}

Tween TweenFade(engine::SpriteRenderer* renderer, float endAlpha, float duration) {
    return Tweens::To<float>([renderer] { return renderer->color.a; }, [renderer](float a) { renderer->color.a = a; },
                             endAlpha, duration)
        .SetTarget(renderer);
}

Tween TweenColor(const std::shared_ptr<Material>& material, Color end, float duration, std::string property) {
    std::weak_ptr<Material> weak = material;
    return Tweens::To<Color>(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetColor(property) : Color{};
        },
        [weak, property](Color c) {
            if (auto m = weak.lock()) m->SetColor(property, c);
        },
        end, duration);
}

Tween TweenFade(const std::shared_ptr<Material>& material, float endAlpha, float duration, std::string property) {
    std::weak_ptr<Material> weak = material;
    return Tweens::To<float>(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetColor(property).a : 0.0f;
        },
        [weak, property](float a) {
            if (auto m = weak.lock()) {
                Color c = m->GetColor(property);
                c.a = a;
                m->SetColor(property, c);
            }
        },
        endAlpha, duration);
}

}  // namespace kits
