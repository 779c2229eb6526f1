/*
 * Registers the list of boarding points under the name "list".
 */
#include "levels/props/BusRoadInfo.h"

#include "engine/reflect/TypeBuilder.h"

void BusRoadInfo::Describe(engine::TypeBuilder<BusRoadInfo>& t) {
    t.Base<engine::Script>();
    t.Field("list", &BusRoadInfo::list);
}
