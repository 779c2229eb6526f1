/*
 * Both footprint callbacks go through SetInside, which looks up the mission state anew on each
 * call.
 */
#include "levels/triggers/CanNotHitTrigger.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelRuleLink.h"

void CanNotHitTrigger::FootprintEntered() { SetInside(true); }

void CanNotHitTrigger::FootprintLeft() { SetInside(false); }

// Without a mission the change is logged and dropped, not kept for one that starts later.
void CanNotHitTrigger::SetInside(bool inside) {
    if (InGameMission* mission = LevelRuleLink::Mission())
        mission->isInCanNotHitTrigger = inside;
    else
        engine::Log("CanNotHitTrigger: no running level", this);
}

void CanNotHitTrigger::Describe(engine::TypeBuilder<CanNotHitTrigger>& t) { t.Base<FootprintZone>(); }
