/*
 * Offers the tile to the running map on start and on enable, as either may come before a map
 * exists; the map ignores a tile that has an image. Disabling clears that reference, so enabling
 * again builds a new one.
 */
#include "vehicles/minimap/MiniMapKuai.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "vehicles/minimap/MiniMap.h"

void MiniMapKuai::Start() {
    if (MiniMap* map = MiniMap::single.get()) map->AddMapKuai(this);
}

void MiniMapKuai::OnEnable() {
    if (MiniMap* map = MiniMap::single.get()) map->AddMapKuai(this);
}

void MiniMapKuai::OnDisable() {
    if (inMiniMapUI) engine::Destroy(inMiniMapUI->gameObject());
    inMiniMapUI.reset();
}

void MiniMapKuai::Describe(engine::TypeBuilder<MiniMapKuai>& t) {
    t.Base<engine::Script>();
    t.Field("mapSprite", &MiniMapKuai::mapSprite);
    t.Field("size", &MiniMapKuai::size);
    t.Field("uiColor", &MiniMapKuai::uiColor);
}
