/*
 * Looks for the marker on the holder itself, not on its children; a null holder also gives false.
 */
#include "levels/nodes/SideMissionMarker.h"

#include "engine/core/GameObject.h"
#include "vehicles/minimap/MiniMapPoint.h"

bool SideMissionMarker::Paint(engine::GameObject* holder) {
    MiniMapPoint* marker = holder ? holder->GetComponent<MiniMapPoint>() : nullptr;
    if (!marker) return false;
    marker->uiColor = engine::Color(1, 0, 0, 1);
    return true;
}
