#pragma once
// A marker on the mini-map for the object that carries it (the player, a parking bay, a pick-up).
// It registers with the running map when it starts and whenever it is enabled, and leaves it when
// disabled.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class MiniMapPoint : public engine::Script {
public:
    enum class MiniPointType { Player = 0, Other = 1 };

    MiniPointType type = MiniPointType::Other;
    std::shared_ptr<engine::Sprite> pointSptite;
    bool addOutLineEffect = true;
    engine::Color uiColor = engine::Color::white();
    bool alwaysShow = true;  // kept inside the map's window
    float width = 32.0f;
    float height = 32.0f;
    engine::Ref<engine::Image> inMiniMapUI;  // its marker image, made by the map

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<MiniMapPoint>& t);
};
