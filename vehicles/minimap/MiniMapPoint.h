#pragma once
// A marker on the mini-map for the object that carries it (the player, a parking bay, a pick-up).
// It registers with the running map when it starts and whenever it is enabled, and leaves it when
// disabled.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RectTransform;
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

    // What the map last placed the marker from. Most points (bays, pick-ups) never move, so the
    // map compares change stamps and skips them instead of placing every marker every frame.
    // Kept by MiniMap only; never saved.
    struct Placed {
        engine::Ref<engine::Image> image;           // the marker these values belong to
        engine::Ref<engine::RectTransform> marker;  // its rect, looked up once
        bool valid = false;
        unsigned long long pointStamp = 0, markerStamp = 0, view = 0;
        engine::Vector3 world;
        float heading = 0.0f;
        engine::Quaternion turn;  // the marker's local rotation as the map left it
        float turnedFor = 0.0f;   // the heading that rotation was made from
        bool alwaysShow = true;
        bool player = false;
    } placed;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<MiniMapPoint>& t);
};
