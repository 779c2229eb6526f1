/*
 * Names the marker kinds and registers the three components with the type registry, so that the
 * kind described by MiniMapPoint has names for its values.
 */
#include "vehicles/minimap/MiniMapTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "vehicles/minimap/MiniMap.h"
#include "vehicles/minimap/MiniMapKuai.h"
#include "vehicles/minimap/MiniMapPoint.h"

void RegisterMiniMapTypes(engine::TypeRegistry& registry) {
    engine::RegisterEnum<MiniMapPoint::MiniPointType>(
        {{"Player", MiniMapPoint::MiniPointType::Player}, {"Other", MiniMapPoint::MiniPointType::Other}});
    registry.Register<MiniMap>();
    registry.Register<MiniMapPoint>();
    registry.Register<MiniMapKuai>();
}
