/*
 * Plays copies of frame-animation templates. Start makes the latest instance the one that single()
 * returns, and PlayParticle clones, activates, places and starts a copy, which then removes
 * itself.
 */
#include "ui/anim/UIParticlesManage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "ui/anim/UiAnimation.h"

void UIParticlesManage::Start() {
    single_ = this;
}

UiAnimation* UIParticlesManage::PlayParticle(const engine::Vector3& position, UiAnimation* particle,
                                             engine::Transform* parent) {
    if (!particle) {
        engine::LogWarning("UIParticlesManage: no particle to play", this);
        return nullptr;
    }
    UiAnimation* copy = engine::Instantiate(particle);
    if (!copy) return nullptr;
    // Activation comes before PlayOnce, so that Awake has found the image by the time playing
    // shows it.
    copy->gameObject()->SetActive(true);
    copy->transform()->SetPosition(position);
    // The position is set first, and the true keeps it in world space under the new parent.
    if (parent) copy->transform()->SetParent(parent, true);
    // The copy is destroyed after one pass, for example 12 frames of 0.083 s last 0.996 s, so a
    // caller should not keep the raw pointer beyond that.
    copy->PlayOnce(true);
    return copy;
}

void UIParticlesManage::Describe(engine::TypeBuilder<UIParticlesManage>& t) {
    t.Base<engine::Script>();
    t.Field("congratulationParticle", &UIParticlesManage::congratulationParticle);
    t.Field("starParticle", &UIParticlesManage::starParticle);
    t.Field("vsParticle", &UIParticlesManage::vsParticle);
}
