/*
 * Makes the spline tools known to the reflection system in one call: first the names of five
 * enums, then nine component types. The enums go through a free function template that takes no
 * registry, while the classes are added to the registry passed in. What each class exposes is
 * written in its own Describe, so a new field is added there and only a new class or enum needs a
 * line here.
 */
#include "tools/splines/SplineBuilderTypes.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "tools/splines/SplineConnector.h"
#include "tools/splines/SplineCustom.h"
#include "tools/splines/SplineMeshMaker.h"
#include "tools/splines/SplineSegmentManager.h"
#include "tools/splines/SplineSelector.h"

void RegisterSplineBuilderTypes(engine::TypeRegistry& registry) {
    engine::RegisterEnum<SplineConnectorType>({{"LastConnectFirst", SplineConnectorType::LastConnectFirst},
                                               {"FirstConnectFirst", SplineConnectorType::FirstConnectFirst},
                                               {"LastConnectLast", SplineConnectorType::LastConnectLast}});
    engine::RegisterEnum<NormalDirection>({{"None", NormalDirection::None},
                                           {"Front", NormalDirection::Front},
                                           {"Back", NormalDirection::Back},
                                           {"Both", NormalDirection::Both}});
    engine::RegisterEnum<PointDirectionType>({{"PointDirection", PointDirectionType::PointDirection},
                                              {"CaculateDirection", PointDirectionType::CaculateDirection}});
    // Each string repeats its enumerator letter for letter, here as in the other enums. Renaming
    // an enumerator leaves its string as it was, so the two must be changed together to stay
    // alike.
    engine::RegisterEnum<SectionVerticeUvMode>(
        {{"VerticsPostion", SectionVerticeUvMode::VerticsPostion},
         {"ControlPointPosition", SectionVerticeUvMode::ControlPointPosition},
         {"VerticsAndControlPointPosition", SectionVerticeUvMode::VerticsAndControlPointPosition}});
    engine::RegisterEnum<SplineRectangleMaker::MirrorDirection>(
        {{"Horizontal", SplineRectangleMaker::MirrorDirection::Horizontal},
         {"Vertical", SplineRectangleMaker::MirrorDirection::Vertical}});

    // The component types are independent of each other except for the mesh makers below.
    registry.Register<SplineConnector>();
    registry.Register<SplineCustom>();
    registry.Register<SplineSegmentManager>();
    registry.Register<SplineSelector>();
    // The base goes in ahead of the four makers whose Describe names it as their base.
    registry.Register<SplineMeshMaker>();
    registry.Register<SplineFenceMaker>();
    registry.Register<SplinePlaneMaker>();
    registry.Register<SplineRectangleMaker>();
    registry.Register<SplineRoadMaker>();
}
