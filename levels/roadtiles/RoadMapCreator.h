#pragma once
// Lays a level's road out of square tiles on a 130-unit grid: straight and curved pieces of
// three difficulty classes, each tile's exit leading into the next tile's entry, between a start
// and an end tile. A build is random and is recorded in the stored lists (names, poses), so the
// level template keeps it; when the level starts the recorded road is rebuilt exactly.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "levels/roadtiles/Map.h"

namespace engine {
class Template;
}

class RoadMapCreator : public engine::Script {
public:
    static constexpr float kTileSize = 130.0f;
    static constexpr int kAttempts = 1000;
    static constexpr float kSecondsPerTile = 13.0f;

    bool autoCreat = true;
    std::vector<std::shared_ptr<engine::Template>> maps;
    int easyCount = 0;
    int mediumCount = 0;
    int hardCount = 0;
    int easyCountSave = 0;
    int mediumCountSave = 0;
    int hardCountSave = 0;
    std::shared_ptr<engine::Template> startMap;
    std::shared_ptr<engine::Template> endMap;
    std::vector<engine::Vector2> mapIndex;
    std::vector<engine::Ref<Map>> loadmap;
    int nowIndex = 0;
    engine::Vector2 nowVec;
    int roadNumber = 10;
    std::vector<std::string> mapsName;
    std::vector<engine::Vector3> mapsPosition;
    std::vector<engine::Vector3> mapsAnlge;
    engine::Vector3 startMapPosition;
    engine::Vector3 endMapPosition;
    engine::Vector3 startMapAngle;
    engine::Vector3 endMapAngle;
    float BestTime = 0;
    int weather = 0;  // sky exposure at the start: 0 normal, 1 light snow, 2 heavy snow

    void Start() override;

    // Rebuilds the recorded road.
    void CreatLevel();
    void LoadLevel() { CreatLevel(); }
    void SaveLevel() {}

    // Set-up actions: a new random road, recorded; removing the last build; one placement attempt.
    void CrearWorld();
    void Clear();
    void CreatOne();

    // Yaw of the end tile for the last tile's exit.
    static float EndYaw(engine::Vector2 exit);
    static engine::Vector3 CellPosition(engine::Vector2 cell);

    static void Describe(engine::TypeBuilder<RoadMapCreator>& t);

private:
    bool Charge(bool hasClass, int& budget);
    void ApplySkyExposure();
};
