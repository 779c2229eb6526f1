#include "levels/LevelsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "levels/CarParkGameRule.h"
#include "levels/CarParkUICtrl.h"
#include "levels/CompleteOneMission.h"
#include "levels/DoorNode.h"
#include "levels/GuideNodeReward.h"
#include "levels/GuidePointNode.h"
#include "levels/InGameMission.h"
#include "levels/MissionArrow.h"
#include "levels/MissionArrowTrigger.h"
#include "levels/MissionInfoUI.h"
#include "levels/MissionItem.h"
#include "levels/MissionNode.h"
#include "levels/MissionTrigger.h"
#include "levels/NoUseNode.h"
#include "levels/NodePosition.h"
#include "levels/SuccessNode.h"
#include "levels/TaskPlanel.h"
#include "levels/Tip.h"
#include "levels/TipNode.h"

void RegisterLevelsTypes(engine::TypeRegistry& registry) {
    engine::RegisterEnum<MissionNode::JumpType>({{"NEXT", MissionNode::JumpType::NEXT},
                                                 {"BACK", MissionNode::JumpType::BACK},
                                                 {"JUMP", MissionNode::JumpType::JUMP}});
    registry.Register<InGameMission>();
    registry.Register<CarParkGameRule>();
    registry.Register<CarParkUICtrl>();
    registry.Register<MissionInfoUI>();
    registry.Register<TaskPlanel>();
    registry.Register<MissionArrow>();
    registry.Register<MissionArrowTrigger>();
    registry.Register<MissionNode>();
    registry.Register<MissionItem>();
    registry.Register<MissionTrigger>();
    registry.Register<GuidePointNode>();
    registry.Register<GuideNodeReward>();
    registry.Register<TipNode>();
    registry.Register<Tip>();
    registry.Register<DoorNode>();
    registry.Register<SuccessNode>();
    registry.Register<NoUseNode>();
    registry.Register<CompleteOneMission>();
    registry.Register<NodePosition>();
}
