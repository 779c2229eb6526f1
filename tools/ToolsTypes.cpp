/*
 * Fills a type registry with the tools' classes and gives several of their enums a table of text
 * names. One function does it all in a straight run: three autopilot types, then the enum tables,
 * then the remaining classes, and last two helper functions that receive the same registry. It
 * keeps no state of its own, returns nothing and tests no result. The long include list is needed
 * because the template calls name the concrete types, and the enum tables use their enumerators.
 */
#include "tools/ToolsTypes.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/MenuDriver.h"
#include "tools/autopilot/MissionEventLog.h"
#include "tools/batch/GetColorData.h"
#include "tools/batch/MaterialReplace.h"
#include "tools/batch/ModNumbers.h"
#include "tools/batch/MultipleRename.h"
#include "tools/batch/SceneObjectPrefabList.h"
#include "tools/batch/SearchLocalTransform.h"
#include "tools/batch/TriangleCounter.h"
#include "tools/debug/DebugScripts.h"
#include "tools/debug/ShowTestInfo.h"
#include "tools/export/SaveMesh.h"
#include "tools/placement/AnchorLocalPosition.h"
#include "tools/placement/AxisForward.h"
#include "tools/placement/GridSetPosition.h"
#include "tools/placement/PivotBottomOffset.h"
#include "tools/placement/RectTransformInfoViewer.h"
#include "tools/placement/SnapTransformValue.h"
#include "tools/placement/TransformAdjust.h"
#include "tools/placement/TransformAdjustRandom.h"
#include "tools/placement/TransformCenterPositionTrack.h"
#include "tools/placement/TransformTrack.h"
#include "tools/props/ColorPulse.h"
#include "tools/props/LevelCreator.h"
#include "tools/props/LifetimeProps.h"
#include "tools/props/Player.h"
#include "tools/props/SetGroundPosition.h"
#include "tools/render/RenderSkyboxCubemap.h"
#include "tools/selection/SceneObjectSelector.h"
#include "tools/selection/SelectorComponentCondition.h"
#include "tools/selection/SelectorEditorFlagCondition.h"
#include "tools/selection/SelectorImageCondition.h"
#include "tools/selection/SelectorMeshFilterCondition.h"
#include "tools/selection/SelectorNameCondition.h"
#include "tools/selection/SelectorRendererCondition.h"
#include "tools/selection/SelectorTagAndLayerCondition.h"
#include "tools/selection/SelectorTextCondition.h"
#include "tools/selection/SelectorTransformCondition.h"
#include "tools/splines/SplineBuilderTypes.h"
#include "tools/terrain/TerrainDataViewer.h"
#include "tools/terrain/TerrainPlaneSetter.h"
#include "tools/testscenes/TestScenesTypes.h"

// The caller owns the registry and passes it by reference, so it must exist before this call. The
// header only forward-declares TypeRegistry, which spares callers the tool headers; the full
// definition is needed here to call its member template.
void RegisterToolsTypes(engine::TypeRegistry& registry) {
    // Register takes no arguments, so the type cannot be deduced and has to be written in the
    // angle brackets. A new class therefore needs both its own line here and its header included
    // above.
    registry.Register<Autopilot>();
    registry.Register<MenuDriver>();
    registry.Register<MissionEventLog>();

    // RegisterEnum is a free function and is not given the registry, unlike the class calls. Each
    // entry pairs a text with a value: "Both" stands for GroundPositionType::Both. The texts are
    // plain literals, so renaming an enumerator in C++ leaves its text unchanged, and a newly
    // added enumerator gets no entry until one is written here.
    engine::RegisterEnum<SetGroundPosition::GroundPositionType>(
        {{"Higher", SetGroundPosition::GroundPositionType::Higher},
         {"Lower", SetGroundPosition::GroundPositionType::Lower},
         {"Both", SetGroundPosition::GroundPositionType::Both}});
    // This enum and the next two are declared outside any class, so they are named without an
    // owner, unlike the nested enums around them.
    engine::RegisterEnum<TransformAdjustSpace>({{"World", TransformAdjustSpace::World},
                                                {"Self", TransformAdjustSpace::Self},
                                                {"Local", TransformAdjustSpace::Local}});
    // Each text repeats its enumerator letter for letter. Code or data that looks up a value by
    // name has to use exactly this spelling.
    engine::RegisterEnum<TransformProperties>({{"Position", TransformProperties::Position},
                                               {"Rotaition", TransformProperties::Rotaition},
                                               {"Scale", TransformProperties::Scale}});
    // Letter case is part of the text: "multiply" begins with a small letter while its two
    // neighbours begin with a capital, just as the enumerators do.
    engine::RegisterEnum<TransformAdjustCalculation>({{"Addition", TransformAdjustCalculation::Addition},
                                                      {"multiply", TransformAdjustCalculation::multiply},
                                                      {"SetValue", TransformAdjustCalculation::SetValue}});

    // The mode belongs to TerrainPlaneSetter, so its table needs that class's full definition; the
    // class itself is registered separately further down.
    engine::RegisterEnum<TerrainPlaneSetter::TerrainSetterMode>(
        {{"TargetHeight", TerrainPlaneSetter::TerrainSetterMode::TargetHeight},
         {"OnlyIncreaseHeight", TerrainPlaneSetter::TerrainSetterMode::OnlyIncreaseHeight},
         {"OnlyDecreaseHeigh", TerrainPlaneSetter::TerrainSetterMode::OnlyDecreaseHeigh}});

    // Registers only the state enum; Player itself follows in the class list below.
    engine::RegisterEnum<Player::PlayerState>(
        {{"stand", Player::PlayerState::stand}, {"walk", Player::PlayerState::walk}});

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
    registry.Register<Wireframe>();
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
    registry.Register<MaterialReplace>();
    registry.Register<MultiplePrefabsManager>();
    registry.Register<SceneObjectPrefabList>();
    registry.Register<SceneObjectPrefabReplace>();
    registry.Register<SearchLocalTransform>();
    registry.Register<SaveMesh>();
    registry.Register<RenderSkyboxCubemap>();
    registry.Register<TerrainDataViewer>();
    registry.Register<TerrainPlaneSetter>();
    registry.Register<SetGroundPosition>();
    registry.Register<SceneObjectSelector>();
    registry.Register<SelectorCondition>();
    registry.Register<SelectorNameCondition>();
    registry.Register<SelectorComponentCondition>();
    registry.Register<SelectorTagAndLayerCondition>();
    registry.Register<SelectorTransformCondition>();
    registry.Register<SelectorEditorFlagCondition>();
    registry.Register<SelectorImageCondition>();
    registry.Register<SelectorMeshFilterCondition>();
    registry.Register<SelectorRendererCondition>();
    registry.Register<SelectorTextCondition>();
    registry.Register<SnapTransformValue>();
    registry.Register<TransformAdjust>();
    registry.Register<GridSetPosition>();
    registry.Register<PivotBottomOffset>();
    registry.Register<TransformAdjustRandom>();
    registry.Register<TransformCenterPositionTrack>();
    registry.Register<TransformTrack>();
    registry.Register<AnchorLocalPosition>();
    // A type nested in RectTransformInfoViewer gets its own call, made just before the one for the
    // class around it. Registering the outer class is a separate step.
    registry.Register<RectTransformInfoViewer::RectValueInfo>();
    registry.Register<RectTransformInfoViewer>();
    registry.Register<AxisForward>();
    // The last two calls pass the same registry on, so the spline and test scene groups keep their
    // own lists, and a type added to either needs no new line here.
    RegisterSplineBuilderTypes(registry);
    RegisterTestScenesTypes(registry);
}
