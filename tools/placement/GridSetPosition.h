#pragma once
// Lays the children of targetRoot out on a grid: columns along x, rows along z, and every full
// block of columns × rows starts a new layer along y.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"

class GridSetPosition : public engine::Script {
public:
    engine::Ref<engine::Transform> targetRoot;
    engine::Vector3 startPosition;
    engine::Vector3 offset = engine::Vector3(10, 0, 10);
    int columnCount = 5;
    int rowCount = 5;
    bool executeInEditModeFlag = false;
    engine::Vector3 oldStartPosition;
    engine::Vector3 oldOffset;
    int oldcolumnCount = 0;
    int oldRowCount = 5;
    int oldChildCount = 0;

    void Update() override;
    void SortPosition();
    bool CheckNeedSortPosition() const;
    void Reset();

    static void Describe(engine::TypeBuilder<GridSetPosition>& t);
};
