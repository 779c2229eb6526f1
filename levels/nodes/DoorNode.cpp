/*
 * Shows or hides the "Door" tween according to isOpen and then completes in the same call; only
 * opening plays a sound, and without an audio manager it stays silent.
 */
#include "levels/nodes/DoorNode.h"

#include "engine/reflect/TypeBuilder.h"
#include "kits/audiokit/AudioManager.h"
#include "levels/rule/LevelTweens.h"

void DoorNode::MissionStart() {
    MissionNode::MissionStart();
    if (isOpen) {
        LevelTweens::ShowTween("Door");
        if (kits::AudioManager* audio = kits::AudioManager::Instance()) audio->PlaySound("Door_Open");
    } else {
        LevelTweens::HideTween("Door");
    }
    MissionComplete();
}

void DoorNode::Describe(engine::TypeBuilder<DoorNode>& t) {
    t.Base<MissionNode>();
    t.Field("isOpen", &DoorNode::isOpen);
}
