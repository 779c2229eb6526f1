/*
 * Places children by their index under targetRoot and does so again when an input changes. Update
 * compares the current settings and child count with the old copies, and SortPosition renews those
 * copies as it lays out, which stops the rework until the next change. SortPosition can also be
 * called directly, whatever the edit flag says.
 */
#include "tools/placement/GridSetPosition.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

void GridSetPosition::Update() {
    if (executeInEditModeFlag && CheckNeedSortPosition()) SortPosition();
}

// Only the number of children is compared, so reordering them or moving one by hand does not
// trigger a new layout.
bool GridSetPosition::CheckNeedSortPosition() const {
    if (!targetRoot) return false;
    return startPosition != oldStartPosition || offset != oldOffset || columnCount != oldcolumnCount ||
           rowCount != oldRowCount || oldChildCount != targetRoot->childCount();
}

void GridSetPosition::SortPosition() {
    if (!targetRoot) return;
    // A grid needs at least one column and one row; a zero count would divide by zero.
    if (columnCount < 1 || rowCount < 1) {
        engine::LogError("SortPosition: columnCount and rowCount must be at least 1", gameObject());
        return;
    }
    // The copies are taken only after both guards, so a rejected layout still counts as changed
    // and Update tries it again.
    oldStartPosition = startPosition;
    oldOffset = offset;
    oldChildCount = targetRoot->childCount();
    oldcolumnCount = columnCount;
    oldRowCount = rowCount;
    const int c = columnCount;
    const int n = rowCount * columnCount;
    const auto& kids = targetRoot->children();
    // With 5 columns, 5 rows and offset (10, 0, 10), child 7 is column 2, row 1, layer 0, so it
    // lands at startPosition + (20, 0, 10); child 25 begins layer 1 at column 0, row 0.
    for (int i = 0; i < static_cast<int>(kids.size()); ++i) {
        kids[static_cast<size_t>(i)]->SetLocalPosition(
            startPosition + engine::Vector3(offset.x * static_cast<float>(i % c), offset.y * static_cast<float>(i / n),
                                            offset.z * static_cast<float>((i % n) / c)));
    }
}

void GridSetPosition::Reset() { targetRoot = transform(); }

void GridSetPosition::Describe(engine::TypeBuilder<GridSetPosition>& t) {
    t.Base<engine::Script>();
    t.Field("targetRoot", &GridSetPosition::targetRoot);
    t.Field("startPosition", &GridSetPosition::startPosition);
    t.Field("offset", &GridSetPosition::offset);
    t.Field("columnCount", &GridSetPosition::columnCount);
    t.Field("rowCount", &GridSetPosition::rowCount);
    t.Field("executeInEditModeFlag", &GridSetPosition::executeInEditModeFlag);
    t.Field("oldStartPosition", &GridSetPosition::oldStartPosition);
    t.Field("oldOffset", &GridSetPosition::oldOffset);
    t.Field("oldcolumnCount", &GridSetPosition::oldcolumnCount);
    t.Field("oldRowCount", &GridSetPosition::oldRowCount);
    t.Field("oldChildCount", &GridSetPosition::oldChildCount);
    t.Method("SortPosition", &GridSetPosition::SortPosition);
    t.Method("Reset", &GridSetPosition::Reset);
}
