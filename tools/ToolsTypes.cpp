#include "tools/ToolsTypes.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/MenuDriver.h"
#include "tools/autopilot/MissionEventLog.h"
#include "tools/batch/GetColorData.h"
#include "tools/batch/ModNumbers.h"
#include "tools/batch/MultipleRename.h"
#include "tools/batch/TriangleCounter.h"
#include "tools/debug/DebugScripts.h"
#include "tools/debug/ShowTestInfo.h"
#include "tools/export/SaveMesh.h"
#include "tools/placement/GridSetPosition.h"
#include "tools/placement/PivotBottomOffset.h"
#include "tools/placement/SnapTransformValue.h"
#include "tools/placement/TransformAdjust.h"
#include "tools/props/ColorPulse.h"
#include "tools/props/LevelCreator.h"
#include "tools/props/LifetimeProps.h"
#include "tools/props/Player.h"
#include "tools/props/SetGroundPosition.h"
#include "tools/selection/SceneObjectSelector.h"
#include "tools/selection/SelectorComponentCondition.h"
#include "tools/selection/SelectorNameCondition.h"
#include "tools/selection/SelectorTagAndLayerCondition.h"
#include "tools/selection/SelectorTransformCondition.h"

void RegisterToolsTypes(engine::TypeRegistry& registry) {
    registry.Register<Autopilot>();
    registry.Register<MenuDriver>();
    registry.Register<MissionEventLog>();

    engine::RegisterEnum<SetGroundPosition::GroundPositionType>({{"Higher", SetGroundPosition::GroundPositionType::Higher},
                                                                 {"Lower", SetGroundPosition::GroundPositionType::Lower},
                                                                 {"Both", SetGroundPosition::GroundPositionType::Both}});
    engine::RegisterEnum<TransformAdjustSpace>({{"World", TransformAdjustSpace::World},
                                                {"Self", TransformAdjustSpace::Self},
                                                {"Local", TransformAdjustSpace::Local}});
    engine::RegisterEnum<TransformProperties>({{"Position", TransformProperties::Position},
                                               {"Rotaition", TransformProperties::Rotaition},
                                               {"Scale", TransformProperties::Scale}});
    engine::RegisterEnum<TransformAdjustCalculation>({{"Addition", TransformAdjustCalculation::Addition},
                                                      {"multiply", TransformAdjustCalculation::multiply},
                                                      {"SetValue", TransformAdjustCalculation::SetValue}});

    engine::RegisterEnum<Player::PlayerState>({{"stand", Player::PlayerState::stand}, {"walk", Player::PlayerState::walk}});

    registry.Register<Pai>();
    registry.Register<ColorDoor>();
    registry.Register<DelayDistroy>();
    registry.Register<BatchScene>();
    registry.Register<SetDontCastShadow>();
    registry.Register<SetGameObjectLayer>();
    registry.Register<SetParent>();
    registry.Register<MeshRendererInit>();
    registry.Register<Replace>();
    registry.Register<Dontde>();
    registry.Register<Player>();
    registry.Register<LevelCreator>();
    registry.Register<ShowTestInfo>();
    registry.Register<AnimatorStatePreview>();
    registry.Register<DemoScript1>();
    registry.Register<Snow>();
    registry.Register<setrssss>();
    registry.Register<triggrttrrtrt>();
    registry.Register<DataFillHelper>();
    registry.Register<TestButton>();
    registry.Register<DemoScript2>();
    registry.Register<ParseProjectSetting>();
    registry.Register<MultipleRename>();
    registry.Register<TriangleCounter>();
    registry.Register<ModNumbers>();
    registry.Register<GetColorData>();
    registry.Register<SaveMesh>();
    registry.Register<SetGroundPosition>();
    registry.Register<SceneObjectSelector>();
    registry.Register<SelectorCondition>();
    registry.Register<SelectorNameCondition>();
    registry.Register<SelectorComponentCondition>();
    registry.Register<SelectorTagAndLayerCondition>();
    registry.Register<SelectorTransformCondition>();
    registry.Register<SnapTransformValue>();
    registry.Register<TransformAdjust>();
    registry.Register<GridSetPosition>();
    registry.Register<PivotBottomOffset>();
}
