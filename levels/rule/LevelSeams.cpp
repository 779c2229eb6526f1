/*
 * Holds the one installed LevelSeams object and supplies the default answers. Current reads the
 * shared slot and Use replaces its content; the slot is filled from the start and Use turns null
 * into a fresh default, so Current has an object to return.
 */
#include "levels/rule/LevelSeams.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "levels/modes/ModeInfo.h"
#include "ui/anim/UIParticlesManage.h"
#include "ui/anim/UiAnimation.h"

namespace {

std::shared_ptr<LevelSeams>& Installed() {
    // Built on the first call, so it does not depend on the initialization order of other files'
    // globals.
    static std::shared_ptr<LevelSeams> seams = std::make_shared<LevelSeams>();
    return seams;
}

}  // namespace

LevelSeams& LevelSeams::Current() {
    return *Installed();
}

void LevelSeams::Use(std::shared_ptr<LevelSeams> seams) {
    // The replaced object may be destroyed here, so a reference from Current should not be kept
    // across Use.
    Installed() = seams ? std::move(seams) : std::make_shared<LevelSeams>();
}

// The scene's particle holder plays its congratulation burst; a scene without one shows nothing.
void LevelSeams::PlayCelebration(const engine::Vector3& at, engine::Transform* parent) {
    UIParticlesManage* particles = UIParticlesManage::single();
    if (particles && particles->congratulationParticle)
        particles->PlayParticle(at, particles->congratulationParticle.get(), parent);
}

void LevelSeams::Vibrate() {}

bool LevelSeams::IsFreeMode() {
    return ModeInfo::GetSington()->IsInFreeMode();
}

bool LevelSeams::ShowCanPlayFreeMode() {
    return ModeInfo::GetSington()->ShowCanPlayFreeMode();
}
