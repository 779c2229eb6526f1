/*
 * Gives a road tile its yaw and exit direction from a turn table, and switches its renderers on or
 * off as a group. ChooseRotateRandom loads the table for the tile's shape, finds the row for the
 * arriving direction and leaves the chosen exit in outMapVec for whoever places the next tile.
 * Awake gathers the renderers that SetVisibal and SetDisVisibal work on.
 */
#include "levels/roadtiles/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/resources/Resources.h"

void MapData::Describe(engine::TypeBuilder<MapData>& t) {
    t.Field("inMap", &MapData::inMap);
    t.Field("outRotate", &MapData::outRotate);
    t.Field("outMap", &MapData::outMap);
}

// The list is rebuilt from the children, so stored entries do not survive and renderers added
// later are not covered.
void Map::Awake() {
    list.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) list.emplace_back(r);
    Invoke("BatchObj", kBatchDelay);
}

// Our renderer draws static meshes as they are; the call stays so that a tile's set-up keeps
// its order (renderers gathered first, combined once the tile has settled).
void Map::BatchObj() {}

namespace {

// The table of a shape, read once from its template without building the tile.
std::vector<MapData> LoadTable(const char* path) {
    std::vector<MapData> table;
    engine::RegisterSerializeTypes();
    std::shared_ptr<engine::Template> source = engine::Resources::Load<engine::Template>(path);
    if (!source) return table;
    // A temporary object is made to reach its Map; the rows are copied out before DestroyImmediate
    // removes it. A failed load or a template without a Map gives an empty table.
    engine::GameObject* made = engine::Instantiate(source);
    if (!made) return table;
    if (Map* map = made->GetComponent<Map>()) table = map->mapDatas;
    engine::DestroyImmediate(made);
    return table;
}

// Directions match when they differ by less than 0.01 in length, so (0.001, 1) still counts as (0,
// 1).
bool SameStep(engine::Vector2 a, engine::Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-4f;
}

}  // namespace

void Map::ChooseRotateRandom(engine::Vector2 mapVec) {
    const char* path = is90 ? kCurveTable : kStraightTable;
    // This replaces the tile's own rows, so the table template is the one place to edit turns.
    mapDatas = LoadTable(path);
    for (const MapData& entry : mapDatas) {
        if (!SameStep(entry.inMap, mapVec)) continue;
        // Yaws and exits are paired by index, and an unpaired tail is ignored: three yaws with two
        // exits leave two choices. A row without pairs ends the search and leads to the warning.
        const size_t exits = std::min(entry.outRotate.size(), entry.outMap.size());
        if (exits == 0) break;
        const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(exits)));
        // The same k picks yaw and exit; separate draws would point the next tile away from the
        // visible road.
        transform()->SetEulerAngles({0, entry.outRotate[k], 0});
        outMapVec = entry.outMap[k];
        return;
    }
    engine::LogWarning(gameObject()->name + ": the table " + path + " has no turn for a road arriving by (" +
                           std::to_string(mapVec.x) + ", " + std::to_string(mapVec.y) + "); the tile stays as it is",
                       this);
}

// Renderers that no longer exist are skipped.
void Map::SetRenderersOn(bool on) {
    for (const auto& r : list)
        if (r) r->SetEnabled(on);
}

void Map::SetVisibal() {
    SetRenderersOn(true);
}

void Map::SetDisVisibal() {
    SetRenderersOn(false);
}

void Map::Describe(engine::TypeBuilder<Map>& t) {
    t.Base<engine::Script>();
    t.Field("easy", &Map::easy);
    t.Field("medium", &Map::medium);
    t.Field("hard", &Map::hard);
    t.Field("list", &Map::list);
    t.Field("mapDatas", &Map::mapDatas);
    t.Field("is90", &Map::is90);
    t.Field("outMapVec", &Map::outMapVec);
    t.Method("BatchObj", &Map::BatchObj);
    t.Method("SetVisibal", &Map::SetVisibal);
    t.Method("SetDisVisibal", &Map::SetDisVisibal);
}
