#pragma once
// Converts between world positions and a terrain's height grid, and writes single height samples
// (raising or lowering only, when asked), to flatten the ground under level parts.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Terrain.h"

class TerrainPlaneSetter : public engine::Script {
public:
    enum class TerrainSetterMode { TargetHeight = 0, OnlyIncreaseHeight = 1, OnlyDecreaseHeigh = 2 };

    engine::Ref<engine::Terrain> targetTerrain;
    engine::Ref<engine::Collider> terrainCollider;
    engine::Ref<engine::Collider> targetShadeCollider;
    // Grid step x, height scale y, grid step z.
    engine::Vector3 targetUnit = engine::Vector3(1, 1, 0);
    float interval = 0.25f;
    float detectHighOffset = 1000.0f;
    TerrainSetterMode setterMode = TerrainSetterMode::TargetHeight;
    int testXIndex = 0;
    int testYIndex = 0;
    engine::Ref<engine::Transform> testTransform;

    void Reset();
    void FreshUnit();
    // (column, normalised height, row); column and row rounded half to even.
    engine::Vector3 WorldToTerrainPostion(engine::Vector3 worldPosition) const;
    engine::Vector3 TerrainToWorldPosition(engine::Vector3 terrainPosition) const;
    engine::Vector3 TerrainToWorldPosition(int x, int y) const;
    float GetTerrainHeight(int x, int y) const;
    static bool IsAvailableIndex(int value, int heightmapReSolution);
    bool IsAvailableHeight(engine::Vector3 terrainPosition, TerrainSetterMode mode) const;
    // Writes the sample nearest the position when it is on the grid and the mode allows it;
    // returns the grid position either way.
    engine::Vector3 SetTerrainHeight(engine::Vector3 worldPosition, TerrainSetterMode mode);
    bool IsAvailableCollider(const engine::RaycastHit& hit) const;

    float GetToTargetPositionHeight();
    void SetToTestPosition();
    void SetToTestHeight();
    void SetTerrainPlane() {}

    static void Describe(engine::TypeBuilder<TerrainPlaneSetter>& t);

private:
    engine::TerrainData* Data() const;
    void ShowTargetPositionHeight() { GetToTargetPositionHeight(); }
};
