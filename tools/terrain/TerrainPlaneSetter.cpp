/*
 * Maps world points to samples of a terrain's height grid and back, and reads or writes one sample
 * at a time. Both directions go through targetUnit, the stored size of one grid step, which
 * FreshUnit derives from the terrain; it has to run again when another terrain is assigned or its
 * size or resolution changes. SetTerrainHeight chains the conversion, the range checks and the
 * mode check before it writes. The test methods drive the same calls from the index and transform
 * fields.
 */
#include "tools/terrain/TerrainPlaneSetter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TerrainData.h"

using engine::Vector3;

namespace {

// Gives the shortest text that reads back as the same float, such as 0.25 for a quarter. to_chars
// writes no terminating null, so the string is built from the range.
std::string Number(float v) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string SixDecimals(const Vector3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.6f, %.6f, %.6f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// A zero unit yields 0 instead of an infinity or NaN, which the callers could not cast to an
// integer index.
float Divide(float value, float unit) {
    return unit != 0.0f ? value / unit : 0.0f;
}

}  // namespace

// Null when there is no terrain or the terrain has no data, so callers test the result before use.
// The terrain keeps ownership.
engine::TerrainData* TerrainPlaneSetter::Data() const {
    return targetTerrain ? targetTerrain->terrainData.get() : nullptr;
}

void TerrainPlaneSetter::Reset() {
    targetShadeCollider = GetComponent<engine::Collider>();
}

// Without terrain data the error is logged and the previous unit stays in force.
void TerrainPlaneSetter::FreshUnit() {
    const engine::TerrainData* data = Data();
    if (!data) {
        engine::LogError("TerrainPlaneSetter: " + gameObject()->name + " has no terrain data", gameObject());
        return;
    }
    // The size over the resolution, not the resolution - 1: the grid as the level was built on it.
    const float resolution = static_cast<float>(data->heightmapResolution());
    // A terrain 1026 wide with 513 samples gives a step of 2. The y part is the full height, which
    // makes grid heights fractions of it.
    targetUnit = Vector3(data->size().x / resolution, data->size().y, data->size().z / resolution);
}

// With a unit of (2, 100, 2), the local point (5, 25, 7) becomes (2, 0.25, 4): 2.5 and 3.5 both
// round to the even neighbour, while the height is not rounded. Without a terrain the result is
// all zeros, the same as the first sample at height 0.
Vector3 TerrainPlaneSetter::WorldToTerrainPostion(Vector3 w) const {
    if (!targetTerrain) return {};
    const Vector3 l = targetTerrain->transform()->InverseTransformPoint(w);
    // A zero unit (a setter not refreshed yet) maps everything to the grid's first sample.
    return {std::nearbyint(Divide(l.x, targetUnit.x)), Divide(l.y, targetUnit.y),
            std::nearbyint(Divide(l.z, targetUnit.z))};
}

// Undoes WorldToTerrainPostion except for its rounding: under the same unit, (2, 0.25, 4) becomes
// the local point (4, 25, 8).
Vector3 TerrainPlaneSetter::TerrainToWorldPosition(Vector3 g) const {
    if (!targetTerrain) return {};
    return targetTerrain->transform()->TransformPoint(Vector3::Scale(g, targetUnit));
}

// Here y is the grid row, which becomes z in the vector; the vector's own y is the height read
// from the grid.
Vector3 TerrainPlaneSetter::TerrainToWorldPosition(int x, int y) const {
    return TerrainToWorldPosition(
        Vector3(static_cast<float>(x), GetTerrainHeight(x, y), static_cast<float>(y)));
}

// The answer is a fraction of the terrain's height, not a world height. A 0 can also mean missing
// data or an empty block.
float TerrainPlaneSetter::GetTerrainHeight(int x, int y) const {
    const engine::TerrainData* data = Data();
    if (!data) return 0.0f;
    const auto block = data->GetHeights(x, y, 1, 1);
    return block.empty() || block.front().empty() ? 0.0f : block.front().front();
}

bool TerrainPlaneSetter::IsAvailableIndex(int value, int resolution) {
    return value >= 0 && value < resolution;
}

bool TerrainPlaneSetter::IsAvailableHeight(Vector3 g, TerrainSetterMode mode) const {
    // Wrapped in a lambda so that TargetHeight never reads the grid. The casts lose nothing for
    // positions from WorldToTerrainPostion, whose x and z are already whole.
    const auto current = [&] { return GetTerrainHeight(static_cast<int>(g.x), static_cast<int>(g.z)); };
    switch (mode) {
        case TerrainSetterMode::TargetHeight:
            return true;
        case TerrainSetterMode::OnlyIncreaseHeight:
            // Strict comparisons: a height equal to the current one is refused here and in the
            // decreasing mode.
            return g.y > current();
        case TerrainSetterMode::OnlyDecreaseHeigh:
            return g.y < current();
    }
    return false;
}

Vector3 TerrainPlaneSetter::SetTerrainHeight(Vector3 worldPosition, TerrainSetterMode mode) {
    const Vector3 g = WorldToTerrainPostion(worldPosition);
    engine::TerrainData* data = Data();
    if (!data) return g;
    const int resolution = data->heightmapResolution();
    const int x = static_cast<int>(g.x), z = static_cast<int>(g.z);
    // The index checks come first, so that the mode check does not read a sample off the grid. For
    // a sample at 0.2, a new height of 0.25 passes when only raising and is refused when only
    // lowering.
    if (IsAvailableIndex(x, resolution) && IsAvailableIndex(z, resolution) && IsAvailableHeight(g, mode))
        data->SetHeights(x, z, {{g.y}});
    return g;
}

// Accepts the shade collider itself or a collider below it in the hierarchy; a hit without a
// collider, or no shade collider set, is refused.
bool TerrainPlaneSetter::IsAvailableCollider(const engine::RaycastHit& hit) const {
    if (!hit.collider || !targetShadeCollider) return false;
    if (hit.collider == targetShadeCollider.get()) return true;
    return hit.collider->transform()->IsChildOf(targetShadeCollider->transform());
}

float TerrainPlaneSetter::GetToTargetPositionHeight() {
    const float height = GetTerrainHeight(testXIndex, testYIndex);
    engine::Log("Height :" + Number(height), gameObject());
    return height;
}

void TerrainPlaneSetter::SetToTestPosition() {
    if (!testTransform) return;
    const float height = GetTerrainHeight(testXIndex, testYIndex);
    // Taken before the move, because the log line compares it with the position read back
    // afterwards.
    const Vector3 before = testTransform->position();
    testTransform->SetPosition(TerrainToWorldPosition(
        Vector3(static_cast<float>(testXIndex), height, static_cast<float>(testYIndex))));
    engine::Log(
        "old Position " + SixDecimals(before) + " new Position " + SixDecimals(testTransform->position()),
        gameObject());
}

void TerrainPlaneSetter::SetToTestHeight() {
    if (testTransform) SetTerrainHeight(testTransform->position(), setterMode);
}

void TerrainPlaneSetter::Describe(engine::TypeBuilder<TerrainPlaneSetter>& t) {
    t.Base<engine::Script>();
    t.Field("targetTerrain", &TerrainPlaneSetter::targetTerrain);
    t.Field("terrainCollider", &TerrainPlaneSetter::terrainCollider);
    t.Field("targetShadeCollider", &TerrainPlaneSetter::targetShadeCollider);
    t.Field("targetUnit", &TerrainPlaneSetter::targetUnit);
    t.Field("interval", &TerrainPlaneSetter::interval);
    t.Field("detectHighOffset", &TerrainPlaneSetter::detectHighOffset);
    t.Field("setterMode", &TerrainPlaneSetter::setterMode);
    t.Field("testXIndex", &TerrainPlaneSetter::testXIndex);
    t.Field("testYIndex", &TerrainPlaneSetter::testYIndex);
    t.Field("testTransform", &TerrainPlaneSetter::testTransform);
    t.Method("Reset", &TerrainPlaneSetter::Reset);
    t.Method("FreshUnit", &TerrainPlaneSetter::FreshUnit);
    // The public name is bound to the wrapper that drops the height, so a call by this name logs
    // the value but returns nothing.
    t.Method("GetToTargetPositionHeight", &TerrainPlaneSetter::ShowTargetPositionHeight);
    t.Method("SetToTestPosition", &TerrainPlaneSetter::SetToTestPosition);
    t.Method("SetToTestHeight", &TerrainPlaneSetter::SetToTestHeight);
    t.Method("SetTerrainPlane", &TerrainPlaneSetter::SetTerrainPlane);
}
