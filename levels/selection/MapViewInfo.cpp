/*
 * Writes a map's name, picture and lock state into three widgets, any of which may be unset.
 */
#include "levels/selection/MapViewInfo.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void MapViewInfo::Show(const std::shared_ptr<engine::Sprite>& image, const std::string& map, bool lockmap) {
    engine::Log("ggg", this);
    if (name) name->text = map;
    if (view) {
        view->sprite = image;
        // Both states set the tint, so a view that showed a locked map in grey turns white again
        // for an unlocked one.
        view->color = lockmap ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::white();
    }
    if (lockImage) lockImage->SetEnabled(lockmap);
}

void MapViewInfo::Describe(engine::TypeBuilder<MapViewInfo>& t) {
    t.Base<engine::Script>();
    t.Field("name", &MapViewInfo::name);
    t.Field("view", &MapViewInfo::view);
    t.Field("lockImage", &MapViewInfo::lockImage);
}
