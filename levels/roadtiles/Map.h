#pragma once
// A square road tile of the tile builder: its difficulty classes, its renderers, and the turn
// it takes for the direction the road arrives from. The turn tables of the two shapes (straight
// and curve) live on two table templates, so every tile of a shape turns the same way.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "levels/roadtiles/MapData.h"

namespace engine {
class Renderer;
}

class Map : public engine::Script {
public:
    static constexpr const char* kStraightTable = "RoadMapData/0Road";
    static constexpr const char* kCurveTable = "RoadMapData/90Road";
    static constexpr float kBatchDelay = 0.1f;

    bool easy = false;
    bool medium = false;
    bool hard = false;
    std::vector<engine::Ref<engine::Renderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;
    engine::Vector2 outMapVec;

    void Awake() override;
    void BatchObj();

    // Turns the tile for a road arriving by `mapVec` and picks one of its exits at random.
    void ChooseRotateRandom(engine::Vector2 mapVec);
    void SetVisibal();
    void SetDisVisibal();

    static void Describe(engine::TypeBuilder<Map>& t);

private:
    void SetRenderersOn(bool on);
};
