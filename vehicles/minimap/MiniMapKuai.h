#pragma once
// A static tile of the mini-map's ground picture, placed once at its object's ground position and
// heading when it starts or is enabled, and removed when it is disabled.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class MiniMapKuai : public engine::Script {
public:
    std::shared_ptr<engine::Sprite> mapSprite;
    float size = 130.0f;
    engine::Color uiColor = engine::Color::white();
    engine::Ref<engine::Image> inMiniMapUI;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<MiniMapKuai>& t);
};
