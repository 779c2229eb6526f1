#pragma once
// A map picture with its name and a lock.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class MapViewInfo : public engine::Script {
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;

    void Show(const std::shared_ptr<engine::Sprite>& image, const std::string& map, bool lockmap);

    static void Describe(engine::TypeBuilder<MapViewInfo>& t);
};
