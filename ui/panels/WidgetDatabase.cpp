/*
 * Reads the panel table from JSON and offers the row operations for editing it. RegisterLoader
 * hands LoadTable to the resource folder, which then builds the table when it is asked for. Rows
 * live in one vector, so adding, removing or sorting invalidates row pointers given out earlier.
 */
#include "ui/panels/WidgetDatabase.h"

#include <algorithm>
#include <fstream>
#include <locale>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Json.h"
#include "engine/resources/Resources.h"

namespace {

std::shared_ptr<WidgetDatabase> LoadTable(std::string_view path, const std::filesystem::path& file) {
    std::ifstream in(file);
    // The false turns parse exceptions off: a missing file or broken text gives a discarded value,
    // which the next test reports.
    engine::Json json = engine::Json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::LogError("WidgetDatabase: " + file.string() + " is not a JSON object");
        return nullptr;
    }
    auto table = std::make_shared<WidgetDatabase>();
    auto rows = json.find("database");
    if (rows == json.end()) return table;  // a table without rows is an empty table
    engine::ReadContext context;
    context.path = std::string(path) + ": database";
    engine::Codec<std::vector<WidgetData>>::Read(table->database, *rows, context);
    return table;
}

bool SameRow(const WidgetData& a, const WidgetData& b) {
    return a.Id == b.Id && a.perfabPath == b.perfabPath && a.PoolOnLoad == b.PoolOnLoad &&
           a.dialogWidget == b.dialogWidget;
}

}  // namespace

void WidgetDatabase::Remove(const WidgetData& row) {
    auto it =
        std::find_if(database.begin(), database.end(), [&](const WidgetData& r) { return SameRow(r, row); });
    // Erases one row at most; further equal rows stay, and no match changes nothing.
    if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(int index) {
    if (index >= 0 && index < COUNT()) database.erase(database.begin() + index);
}

// The pointer refers into the vector, so use it before the table is changed.
const WidgetData* WidgetDatabase::GameUI(int index) const {
    if (index < 0 || index >= COUNT()) return nullptr;
    return &database[static_cast<size_t>(index)];
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    // An id without a name sorts by its digits, so a value of 7 is compared as the text "7".
    std::stable_sort(database.begin(), database.end(), [&](const WidgetData& a, const WidgetData& b) {
        const std::string left = Norvik::Widget::WidgetNameText(a.Id);
        const std::string right = Norvik::Widget::WidgetNameText(b.Id);
        return collate.compare(left.data(), left.data() + left.size(), right.data(),
                               right.data() + right.size()) < 0;
    });
}

void WidgetDatabase::RegisterLoader() {
    engine::Resources::RegisterLoader<WidgetDatabase>({".json"}, LoadTable);
}
