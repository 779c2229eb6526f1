/*
 * Builds a random chain of road tiles at set-up time and replays the recorded chain when the level
 * starts. CrearWorld clears the old build, runs many CreatOne attempts and then adds the start and
 * end tiles; nowVec holds the last occupied cell, and the last tile's outMapVec says where the
 * next one goes. Each placed tile is written to the parallel lists mapsName, mapsPosition and
 * mapsAnlge, from which CreatLevel rebuilds the road without any random choice. The tiles that
 * CreatLevel makes are not entered in loadmap, which Clear uses to find what to destroy.
 */
#include "levels/roadtiles/RoadMapCreator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "levels/weather/SceneChanger.h"

namespace {

// The start tile's road leaves it northwards.
const engine::Vector2 kStartExit{0, 1};

// Instantiates at a world pose first and parents afterwards with that pose kept, so the recorded
// world positions hold whatever the parent's transform is. A null template gives null.
engine::GameObject* Place(const std::shared_ptr<engine::Template>& source, const engine::Vector3& position,
                          const engine::Vector3& euler, engine::Transform* parent) {
    if (!source) return nullptr;
    engine::GameObject* made = engine::Instantiate(source, position, engine::Quaternion::Euler(euler));
    if (made) made->transform()->SetParent(parent, true);
    return made;
}

}  // namespace

// The cell's y becomes world z: cell (2, -1) lies at (260, 0, -130).
engine::Vector3 RoadMapCreator::CellPosition(engine::Vector2 cell) {
    return {kTileSize * cell.x, 0, kTileSize * cell.y};
}

// Turns the end tile to face back along the road: an exit of (1, 0) gives 270, and (0, 1) gives
// 180. Anything else, a zero vector included, gives 0.
float RoadMapCreator::EndYaw(engine::Vector2 exit) {
    if (exit.x > 0.5f) return 270;
    if (exit.x < -0.5f) return 90;
    if (exit.y > 0.5f) return 180;
    return 0;
}

// The sky is set whether or not the road is rebuilt here.
void RoadMapCreator::Start() {
    if (autoCreat) CreatLevel();
    ApplySkyExposure();
}

void RoadMapCreator::ApplySkyExposure() {
    // Values outside 0 to 2 leave the sky alone without a warning.
    if (weather < 0 || weather > 2) return;
    auto* changer = engine::World::Current().FindObjectOfType<SceneChanger>();
    if (!changer) {
        engine::LogWarning("RoadMapCreator: the scene has no weather; the sky stays as it is", this);
        return;
    }
    if (weather == 0) changer->SetNormal();
    if (weather == 1) changer->SetSmallSnow();
    if (weather == 2) changer->SetBigSnow();
}

void RoadMapCreator::CreatLevel() {
    engine::Transform* self = transform();
    // An index is usable only if all three lists have it; with 10 names, 10 positions and 9
    // angles, nine tiles are rebuilt.
    const size_t count = std::min({mapsName.size(), mapsPosition.size(), mapsAnlge.size()});
    if (count != mapsName.size() || count != mapsPosition.size() || count != mapsAnlge.size())
        engine::LogWarning("RoadMapCreator: the recorded road's lists differ in length; " + std::to_string(count) +
                               " tiles are rebuilt",
                           this);
    for (size_t i = 0; i < count; ++i) {
        bool found = false;
        for (const auto& source : maps) {
            // Tiles are found by template name, so renaming a template breaks the roads already
            // recorded with it.
            if (!source || source->name != mapsName[i]) continue;
            Place(source, mapsPosition[i], mapsAnlge[i], self);
            found = true;
        }
        if (!found)
            engine::LogWarning("RoadMapCreator: no tile named " + mapsName[i] + " for road piece " + std::to_string(i),
                               this);
    }
    Place(startMap, startMapPosition, startMapAngle, self);
    Place(endMap, endMapPosition, endMapAngle, self);
}

void RoadMapCreator::Clear() {
    nowIndex = 0;
    nowVec = {};
    // The objects have to go before the list is emptied, since loadmap is the only handle on them
    // here.
    for (const auto& tile : loadmap)
        if (tile) engine::DestroyImmediate(tile->gameObject());
    mapIndex.clear();
    loadmap.clear();
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
}

void RoadMapCreator::CrearWorld() {
    Clear();
    // Attempts spend these copies, so the configured counts stay intact for the next build.
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;
    // A negative count skips the random part, yet the start and end tiles are still placed. The
    // loop counts attempts, not tiles: with budgets of 3, 2 and 1 and one class per tile, at most
    // six are placed and the other attempts return early.
    if (easyCount >= 0 && mediumCount >= 0 && hardCount >= 0)
        for (int i = 0; i < kAttempts; ++i) CreatOne();
    engine::Transform* self = transform();

    // The last random tile's exit is read before the start tile goes into the list. With no random
    // tiles, the start tile's own exit takes over below, and the end tile lands one step from the
    // origin cell.
    engine::Vector2 lastExit = kStartExit;
    if (!loadmap.empty() && loadmap.back()) lastExit = loadmap.back()->outMapVec;

    engine::GameObject* start = Place(startMap, {}, {}, self);
    Map* startTile = start ? start->GetComponent<Map>() : nullptr;
    if (startTile) {
        if (loadmap.empty()) lastExit = startTile->outMapVec;
        // Inserted at the front to keep loadmap in road order.
        loadmap.insert(loadmap.begin(), engine::Ref<Map>(startTile));
    }
    if (start) {
        startMapPosition = start->transform()->position();
        startMapAngle = start->transform()->eulerAngles();
    }

    // For a last cell of (1, 3) with exit (1, 0), the end tile goes to cell (2, 3), which is (260,
    // 0, 390), with yaw 270.
    const engine::Vector2 endCell = nowVec + lastExit;
    engine::GameObject* end = Place(endMap, CellPosition(endCell), {0, EndYaw(lastExit), 0}, self);
    if (end) {
        if (Map* endTile = end->GetComponent<Map>()) loadmap.emplace_back(endTile);
        endMapPosition = end->transform()->position();
        endMapAngle = end->transform()->eulerAngles();
    }
    // Only recorded tiles count, not the start and end: ten tiles give 130 seconds.
    BestTime = kSecondsPerTile * static_cast<float>(mapsName.size());
}

// A class whose budget is spent ends the attempt; what the attempt charged before stays spent.
bool RoadMapCreator::Charge(bool hasClass, int& budget) {
    // A tile without this class costs nothing from its budget.
    if (!hasClass) return true;
    if (budget <= 0) return false;
    --budget;
    return true;
}

namespace {

// The flags are independent, so one tile can draw on several budgets.
struct TileClasses {
    bool easy = false, medium = false, hard = false;
    bool found = false;
};

// A tile's classes as its template stores them on its Map, read without building the tile.
TileClasses ClassesOf(const engine::Template& source) {
    TileClasses classes;
    const engine::Json& root = source.root;
    // A template without a component list reads as having no class, so Charge lets it through.
    if (!root.is_object() || !root.contains("components") || !root["components"].is_array()) return classes;
    for (const engine::Json& c : root["components"]) {
        if (!c.is_object() || c.value("type", std::string()) != "Map") continue;
        classes.found = true;
        // A missing or non-boolean entry counts as false.
        auto flag = [&c](const char* key) { return c.contains(key) && c[key].is_boolean() && c[key].get<bool>(); };
        classes.easy = flag("easy");
        classes.medium = flag("medium");
        classes.hard = flag("hard");
    }
    return classes;
}

}  // namespace

void RoadMapCreator::CreatOne() {
    if (maps.empty()) return;
    const auto& source = maps[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(maps.size())))];
    if (!source) return;
    const TileClasses classes = ClassesOf(*source);
    // Evaluation stops at the first empty budget. A tile that is both easy and medium, with 2 easy
    // and 0 medium left, lowers easy to 1 and places nothing.
    if (!Charge(classes.easy, easyCountSave) || !Charge(classes.medium, mediumCountSave) ||
        !Charge(classes.hard, hardCountSave))
        return;
    // The first tile continues from the start tile's exit, the later ones from the tile before.
    const engine::Vector2 entry = (loadmap.empty() || !loadmap.back()) ? kStartExit : loadmap.back()->outMapVec;
    nowVec = nowVec + entry;
    engine::GameObject* made = engine::Instantiate(source, CellPosition(nowVec), engine::Quaternion::identity());
    Map* tile = made ? made->GetComponent<Map>() : nullptr;
    if (!tile) {
        // The step is taken back, or the next tile would leave a gap of one cell.
        nowVec = nowVec - entry;
        if (made) engine::DestroyImmediate(made);
        engine::LogWarning("RoadMapCreator: the tile " + source->name + " has no Map", this);
        return;
    }
    made->name = source->name;
    // Has to run before the angles are recorded, and it sets the outMapVec that the next attempt
    // starts from.
    tile->ChooseRotateRandom(entry);
    made->transform()->SetParent(transform(), true);
    loadmap.emplace_back(tile);
    // The recorded lists grow together, one entry per tile; CreatLevel relies on equal indices.
    mapIndex.push_back(nowVec);
    mapsName.push_back(source->name);
    mapsPosition.push_back(made->transform()->position());
    mapsAnlge.push_back(made->transform()->eulerAngles());
    ++nowIndex;
}

// The recorded lists and the start and end poses have to stay registered, as the stored road is
// read back from them.
void RoadMapCreator::Describe(engine::TypeBuilder<RoadMapCreator>& t) {
    t.Base<engine::Script>();
    t.Field("autoCreat", &RoadMapCreator::autoCreat);
    t.Field("maps", &RoadMapCreator::maps);
    t.Field("easyCount", &RoadMapCreator::easyCount);
    t.Field("mediumCount", &RoadMapCreator::mediumCount);
    t.Field("hardCount", &RoadMapCreator::hardCount);
    t.Field("easyCountSave", &RoadMapCreator::easyCountSave);
    t.Field("mediumCountSave", &RoadMapCreator::mediumCountSave);
    t.Field("hardCountSave", &RoadMapCreator::hardCountSave);
    t.Field("startMap", &RoadMapCreator::startMap);
    t.Field("endMap", &RoadMapCreator::endMap);
    t.Field("mapIndex", &RoadMapCreator::mapIndex);
    t.Field("loadmap", &RoadMapCreator::loadmap);
    t.Field("nowIndex", &RoadMapCreator::nowIndex);
    t.Field("nowVec", &RoadMapCreator::nowVec);
    t.Field("roadNumber", &RoadMapCreator::roadNumber);
    t.Field("mapsName", &RoadMapCreator::mapsName);
    t.Field("mapsPosition", &RoadMapCreator::mapsPosition);
    t.Field("mapsAnlge", &RoadMapCreator::mapsAnlge);
    t.Field("startMapPosition", &RoadMapCreator::startMapPosition);
    t.Field("endMapPosition", &RoadMapCreator::endMapPosition);
    t.Field("startMapAngle", &RoadMapCreator::startMapAngle);
    t.Field("endMapAngle", &RoadMapCreator::endMapAngle);
    t.Field("BestTime", &RoadMapCreator::BestTime);
    t.Field("weather", &RoadMapCreator::weather);
    t.Method("CreatLevel", &RoadMapCreator::CreatLevel);
    t.Method("LoadLevel", &RoadMapCreator::LoadLevel);
    t.Method("SaveLevel", &RoadMapCreator::SaveLevel);
    t.Method("CrearWorld", &RoadMapCreator::CrearWorld);
    t.Method("Clear", &RoadMapCreator::Clear);
    t.Method("CreatOne", &RoadMapCreator::CreatOne);
}
