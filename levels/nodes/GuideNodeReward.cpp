/*
 * Pays out a check point in one pass through BusEnter: the guards come first, then the latch is
 * closed, and only then do the effect, sound, delayed removal, event and payment follow.
 */
#include "levels/nodes/GuideNodeReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"
#include "kits/audiokit/AudioManager.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/nodes/MissionNode.h"

void GuideNodeReward::BusEnter(engine::GameObject* other) {
    if (!other || other->name != "ParkCube" || !canUse) return;
    MissionNode* node = GetComponent<MissionNode>();
    // Reads the node on the reward's own object. If there is none or it is idle, canUse stays true
    // and a later pass can still pay.
    if (!node || !node->isActive) return;
    // Closed before anything else happens, because the object lives on for 0.1 seconds and a
    // second contact in that time must not pay again.
    canUse = false;
    if (eatEffect) engine::Instantiate(eatEffect, transform()->position(), transform()->rotation());
    if (kits::AudioManager* audio = kits::AudioManager::Instance()) audio->PlaySound(eatSound);
    engine::Destroy(gameObject(), 0.1f);
    enterEvent.Invoke();
    if (CarParkGameRule* rule = LevelRuleLink::Rule())
        rule->CheckPointEnter();
    else
        engine::LogWarning("GuideNodeReward: no level rule to pay the check point", this);
}

void GuideNodeReward::Describe(engine::TypeBuilder<GuideNodeReward>& t) {
    t.Base<engine::Script>();
    t.Field("eatEffect", &GuideNodeReward::eatEffect);
    t.Field("eatSound", &GuideNodeReward::eatSound);
    t.Field("canUse", &GuideNodeReward::canUse);
    t.Field("enterEvent", &GuideNodeReward::enterEvent);
}
