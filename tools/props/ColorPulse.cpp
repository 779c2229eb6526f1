/*
 * Starts endless colour tweens on a material when the object starts, with no per-frame code here.
 * Both scripts fetch the material through OwnMaterial, keep it in mat, and tie the tween to
 * themselves with SetOwner, since endless loops have no end of their own.
 */
#include "tools/props/ColorPulse.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/AssetCodec.h"
#include "kits/tween/RenderTweens.h"
#include "kits/tween/Sequence.h"
#include "kits/tween/Tweens.h"

namespace {

// Gives null when the object has no renderer; both Start methods then begin no tween.
std::shared_ptr<engine::Material> OwnMaterial(engine::Component& c) {
    auto* renderer = c.GetComponent<engine::Renderer>();
    return renderer ? renderer->material() : nullptr;
}

}  // namespace

void Pai::Start() {
    mat = OwnMaterial(*this);
    if (!mat) return;
    // Each direction takes 0.8, so a full pulse lasts 1.6.
    kits::TweenColor(mat, engine::Color(0.5f, 0.5f, 0.5f, 0.5f), 0.8f)
        .SetLoops(-1, kits::LoopType::Yoyo)
        .SetEase(kits::Ease::InOutSine)
        .SetOwner(this);
}

void Pai::Describe(engine::TypeBuilder<Pai>& t) {
    t.Base<engine::Script>();
    t.Field("mat", &Pai::mat);
}

void ColorDoor::Start() {
    mat = OwnMaterial(*this);
    if (!mat) return;
    kits::Sequence s = kits::Tweens::NewSequence();
    // Appended steps run one after another, 0.3 each, so one cycle lasts 0.9.
    s.Append(kits::TweenColor(mat, engine::Color(0.5f, 0, 0, 0.5f), 0.3f).SetEase(kits::Ease::Linear));
    s.Append(kits::TweenColor(mat, engine::Color(0, 0.5f, 0, 0.5f), 0.3f).SetEase(kits::Ease::Linear));
    s.Append(kits::TweenColor(mat, engine::Color(0.5f, 0.461f, 0.008f, 0.5f), 0.3f).SetEase(kits::Ease::Linear));
    s.SetLoops(-1, kits::LoopType::Restart);
    s.SetOwner(this);
}

void ColorDoor::Describe(engine::TypeBuilder<ColorDoor>& t) {
    t.Base<engine::Script>();
    t.Field("mat", &ColorDoor::mat);
}
