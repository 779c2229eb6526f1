#pragma once
// The panel table, a data asset of its own kind loaded from the resource folder
// ("WidgetDatabase.json": {"database": [rows]}). The editing operations serve the authoring tools.
#include <vector>

#include "engine/resources/Asset.h"
#include "ui/panels/WidgetData.h"

class WidgetDatabase : public engine::Asset {
public:
    std::vector<WidgetData> database;

    void Add(const WidgetData& row) { database.push_back(row); }
    // The first row equal in every field.
    void Remove(const WidgetData& row);
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    // Null for an index outside the table.
    const WidgetData* GameUI(int index) const;
    std::vector<WidgetData>& GetDatabase() { return database; }
    // By the names of the ids, in the locale's collation; equal names keep their order.
    void SortAlphabeticallyAtoZ();

    // Teaches the resource folder to load the table; safe to call more than once.
    static void RegisterLoader();
};
