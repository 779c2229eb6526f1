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
#include "tools/export/SaveMesh.h"
#include "tools/placement/GridSetPosition.h"
#include "tools/placement/PivotBottomOffset.h"
#include "tools/placement/SnapTransformValue.h"
#include "tools/placement/TransformAdjust.h"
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
