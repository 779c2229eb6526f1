/*
 * Works out a graphic's drawn colour, finds its canvas and runs its tint fades. The cross-fade
 * calls end in StartFade, which either sets the tint at once or records a fade and lists the
 * graphic with the GraphicRegistry. The registry's frame hook then calls AdvanceFade until it
 * returns false. Enabling lists the graphic for ray casts, and disabling takes it out and settles
 * a running fade.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/GraphicRegistry.h"

namespace engine {

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::InheritedAlpha(gameObject());
    return c;
}

// The walk up the parents runs again only when the hierarchy version has changed; a null result is
// cached too.
Canvas* Graphic::canvas() const {
    World* world = World::TryCurrent();
    unsigned version = world ? world->hierarchyVersion() : 0;
    if (version != canvasVersion_) {
        canvasVersion_ = version;
        canvas_ = nullptr;
        for (Transform* t = transform(); t && !canvas_; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) canvas_ = c;
    }
    return canvas_;
}

void Graphic::StartFade(const Color& target, float duration, bool ignoreTimeScale) {
    // Written as a negation so that a NaN duration also takes the immediate path.
    if (!(duration > 0.0f) || !isActiveAndEnabled()) {
        tint_ = target;
        fading_ = false;
        return;
    }
    // Starts from the tint reached so far, so a fade replaced halfway carries on without a jump.
    fade_ = Fade{tint_, target, duration, 0.0f, ignoreTimeScale};
    if (!fading_) {
        fading_ = true;
        World::Current().GetSystem<GraphicRegistry>().StartFading(this);
    }
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color goal = target;
    if (!useRGB) goal = Color(tint_.r, tint_.g, tint_.b, target.a);
    if (!useAlpha) goal.a = tint_.a;
    StartFade(goal, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(Color(tint_.r, tint_.g, tint_.b, alpha), duration, ignoreTimeScale);
}

bool Graphic::AdvanceFade(float scaledDelta, float unscaledDelta) {
    if (!fading_) return false;
    fade_.elapsed += fade_.realTime ? unscaledDelta : scaledDelta;
    float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
    // At 0.1 s of a 0.5 s fade t is 0.2; past the end it is clamped to 1 and the tint lands on the
    // target.
    tint_ = Color::Lerp(fade_.from, fade_.to, t);
    if (t >= 1.0f) fading_ = false;
    return fading_;
}

void Graphic::OnEnable() { World::Current().GetSystem<GraphicRegistry>().Add(this); }

void Graphic::OnDisable() {
    if (auto* registry = World::Current().FindSystem<GraphicRegistry>()) registry->Remove(this);
    // A fade cut short by switching off ends where it was going.
    if (fading_) {
        tint_ = fade_.to;
        fading_ = false;
    }
}

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Base<UIBehaviour>();
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
