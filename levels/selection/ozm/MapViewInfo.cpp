/*
 * Registers this type on top of the shared view and adds no fields.
 */
#include "levels/selection/ozm/MapViewInfo.h"

#include "engine/reflect/TypeBuilder.h"

void ozm::MapViewInfo::Describe(engine::TypeBuilder<MapViewInfo>& t) {
    t.Base<::MapViewInfo>();
}
