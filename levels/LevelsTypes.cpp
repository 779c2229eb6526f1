/*
 * Enters the level classes into the type registry in one pass: modes, level and scene selection,
 * the rule and its HUD, mission nodes, props, weather, road tiles and free ride. The enum of
 * MissionNode goes first, then one Register call per class. The list is kept by hand, so a new
 * class needs both its header above and its own line in the function, and the compiler won't
 * notice one that was forgotten.
 */
#include "levels/LevelsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/hud/CarParkUICtrl.h"
#include "levels/nodes/CompleteOneMission.h"
#include "levels/nodes/DoorNode.h"
#include "levels/nodes/GuideNodeReward.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/rule/InGameMission.h"
#include "levels/hud/MissionArrow.h"
#include "levels/hud/MissionArrowTrigger.h"
#include "levels/hud/MissionInfoUI.h"
#include "levels/nodes/MissionItem.h"
#include "levels/nodes/MissionNode.h"
#include "levels/nodes/MissionTrigger.h"
#include "levels/nodes/NoUseNode.h"
#include "levels/nodes/NodePosition.h"
#include "levels/nodes/SuccessNode.h"
#include "levels/hud/TaskPlanel.h"
#include "levels/nodes/Tip.h"
#include "levels/nodes/TipNode.h"
#include "levels/modes/ModeInfo.h"
#include "levels/modes/ModeSelect.h"
#include "levels/modes/ModeSelectUISetter.h"
#include "levels/modes/ModeSelect_Career.h"
#include "levels/modes/ModeSelect_FreeRide.h"
#include "levels/modes/ModeSelect_Level.h"
#include "levels/modes/ModeUnlockStateItems.h"
#include "levels/selection/LevelAndScenePanelControl.h"
#include "levels/selection/ozm/MapViewInfo.h"
#include "levels/selection/ozm/SceneButton.h"
#include "levels/selection/ozm/SceneSelect.h"
#include "levels/selection/LevelIcon.h"
#include "levels/selection/LevelListMaker.h"
#include "levels/selection/LevelSelect.h"
#include "levels/selection/LoadMissionToText.h"
#include "levels/selection/MapViewInfo.h"
#include "levels/selection/SceneButton.h"
#include "levels/selection/SceneSelect.h"
#include "levels/freeride/FreeModeLevel.h"
#include "levels/freeride/FreeModeLockInfo.h"
#include "levels/freeride/FreeModeNodeManage.h"
#include "levels/freeride/FreeModeNodeManage_Truck.h"
#include "levels/freeride/FreeModePopPanel.h"
#include "levels/freeride/FreeModeReward.h"
#include "levels/freeride/FreeModeUI.h"
#include "levels/roadtiles/Map.h"
#include "levels/roadtiles/MapData.h"
#include "levels/roadtiles/RoadMapCreator.h"
#include "levels/weather/LampCull.h"
#include "levels/weather/LightChange.h"
#include "levels/weather/SceneChange.h"
#include "levels/weather/SceneChanger.h"
#include "levels/weather/SceneSoundPlay.h"
#include "levels/weather/WeatherCtrl.h"
#include "levels/weather/WeatherData.h"
#include "levels/weather/weatherFollow.h"
#include "levels/props/BusParkMission.h"
#include "levels/props/BusRoadInfo.h"
#include "levels/props/DancePeople.h"
#include "levels/props/RandomItem.h"
#include "levels/props/RandomItemsShow.h"

// Works on the registry it is given, but the enum call below isn't handed that registry; only the
// class lines follow the argument.
void RegisterLevelsTypes(engine::TypeRegistry& registry) {
    // The strings are tied to the values by hand, so a new JumpType needs its own pair and a
    // swapped pair would still compile.
    engine::RegisterEnum<MissionNode::JumpType>({{"NEXT", MissionNode::JumpType::NEXT},
                                                 {"BACK", MissionNode::JumpType::BACK},
                                                 {"JUMP", MissionNode::JumpType::JUMP}});
    registry.Register<InGameMission>();
    registry.Register<ModeInfo>();
    // No include above carries this class's name; it comes in through another header, so trimming
    // the includes can break this line.
    registry.Register<ModeSelectBaseButton>();
    registry.Register<ModeSelect_Career>();
    registry.Register<ModeSelect_FreeRide>();
    registry.Register<ModeSelect_Level>();
    registry.Register<ModeSelect>();
    // A nested type, reachable only with the full definition of ModeSelectUISetter; it has its own
    // line besides the class that holds it.
    registry.Register<ModeSelectUISetter::ModeItems>();
    registry.Register<ModeSelectUISetter>();
    registry.Register<ModeUnlockStateItems>();
    registry.Register<LevelListMaker>();
    // The global SceneButton. SceneSelect and MapViewInfo also exist both globally and in ozm, and
    // each of the six has its own line.
    registry.Register<SceneButton>();
    registry.Register<SceneSelect>();
    registry.Register<LevelAndScenePanelControl>();
    registry.Register<LevelIcon>();
    registry.Register<LevelSelect>();
    registry.Register<LoadMissionToText>();
    registry.Register<MapViewInfo>();
    // The ozm:: prefix matters: without it these three lines would name the global classes again
    // and the ozm ones would be left out, with no compile error.
    registry.Register<ozm::SceneButton>();
    registry.Register<ozm::SceneSelect>();
    registry.Register<ozm::MapViewInfo>();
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
    registry.Register<BusRoadInfo>();
    registry.Register<DancePeople>();
    registry.Register<BusParkMission>();
    registry.Register<RandomItem>();
    registry.Register<RandomItemsShow>();
    registry.Register<WeatherData>();
    registry.Register<SceneChanger>();
    // This type and the next are given their names explicitly, with the outer class in front and a
    // dot in place of C++'s double colon. The text isn't checked against the type, so renaming
    // either type means looking at its string too.
    registry.Register<SceneChange::ChangeTextureItem>("SceneChange.ChangeTextureItem");
    registry.Register<SceneChange::weatherItem>("SceneChange.weatherItem");
    registry.Register<SceneChange>();
    registry.Register<WeatherCtrl>();
    // The class name really starts with a small letter, like its header; C++ names are
    // case-sensitive.
    registry.Register<weatherFollow>();
    registry.Register<LampCull>();
    registry.Register<LightChange>();
    registry.Register<SceneSoundPlay>();
    registry.Register<MapData>();
    registry.Register<Map>();
    registry.Register<RoadMapCreator>();
    registry.Register<FreeModeNodeManage>();
    // Registered on its own line besides FreeModeNodeManage; registering one doesn't name the
    // other.
    registry.Register<FreeModeNodeManage_Truck>();
    registry.Register<FreeModeLevel>();
    registry.Register<FreeModeReward>();
    registry.Register<FreeModeUI>();
    registry.Register<FreeModeLockInfo>();
    registry.Register<FreeModePopPanel>();
}
