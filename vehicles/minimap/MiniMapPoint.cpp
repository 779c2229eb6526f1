/*
 * Joins the running map on start and on enable, since either may find no map yet, and relies on
 * the map to ignore repeats. Disabling has the map drop both the point and its marker, or does
 * nothing when there is no map.
 */
#include "vehicles/minimap/MiniMapPoint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "vehicles/minimap/MiniMap.h"

void MiniMapPoint::Start() {
    if (MiniMap* map = MiniMap::single.get()) map->AddPoint(this);
}

void MiniMapPoint::OnEnable() {
    if (MiniMap* map = MiniMap::single.get()) map->AddPoint(this);
}

void MiniMapPoint::OnDisable() {
    if (MiniMap* map = MiniMap::single.get()) map->RemovePoint(this);
}

void MiniMapPoint::Describe(engine::TypeBuilder<MiniMapPoint>& t) {
    // The marker image and the placement record are left out, being rebuilt while running.
    t.Base<engine::Script>();
    t.Field("type", &MiniMapPoint::type);
    // A template's "type" names the component, so templates set the kind under this name.
    t.Field("pointType", &MiniMapPoint::type);
    t.Field("pointSptite", &MiniMapPoint::pointSptite);
    t.Field("addOutLineEffect", &MiniMapPoint::addOutLineEffect);
    t.Field("uiColor", &MiniMapPoint::uiColor);
    t.Field("alwaysShow", &MiniMapPoint::alwaysShow);
    t.Field("width", &MiniMapPoint::width);
    t.Field("height", &MiniMapPoint::height);
}
