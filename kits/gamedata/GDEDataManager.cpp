/*
 * Loads a JSON object of records into one process-wide state and answers lookups by key and by
 * schema. Loading first empties the state, then copies the usable entries, then indexes them, and
 * only then marks the data as initialised. The indexes point into the stored records, so entry
 * pointers, schema views and key lists handed out earlier are no longer valid after another load
 * or a Clear.
 */
#include "kits/gamedata/GDEDataManager.h"

#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace kits {

namespace {

// The entry is borrowed from DataState::records and is valid only while that object is left
// unchanged.
struct IndexedRecord {
    const engine::Json* entry = nullptr;
    std::string schema;
};

// With is_transparent here and equal_to<> in the maps, find accepts a string_view without building
// a std::string for each lookup.
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct DataState {
    bool initialised = false;
    engine::Json records = engine::Json::object();
    std::unordered_map<std::string, IndexedRecord, Hash, std::equal_to<>> byKey;
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> keysBySchema;
};

DataState& State() {
    // Built on the first call, so it can be used whatever the order in which other static objects
    // are set up.
    static DataState state;
    return state;
}

bool IsSchemaDescription(const std::string& name) {
    // rfind with position 0 can match only at the start, so this is a prefix test:
    // "_gdeSchema_Item" is skipped, "My_gdeSchema_Item" is not.
    return name.rfind("_gdeSchema_", 0) == 0 || name == "gde_meta_data";
}

}  // namespace

bool GDEDataManager::Init(std::string_view dataFilePath, bool encrypted) {
    if (encrypted) {
        // Cleared on this path too, so that a failed Init does not leave the previous records in
        // use.
        Clear();
        engine::LogError("GDEDataManager: enciphered data is not supported (" + std::string(dataFilePath) + ")");
        return false;
    }
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(dataFilePath);
    if (!asset) {
        Clear();
        engine::LogError("GDEDataManager: no data resource at " + std::string(dataFilePath));
        return false;
    }
    return InitFromText(asset->text, dataFilePath);
}

bool GDEDataManager::InitFromText(std::string_view text, std::string_view label) {
    // Runs before parsing, so each early return below leaves an empty, uninitialised state.
    Clear();
    engine::Json document;
    try {
        // The handler for parse_error has to come first: it derives from exception, and the
        // general handler would otherwise take both.
        document = engine::Json::parse(text.begin(), text.end());
    } catch (const engine::Json::parse_error& e) {
        engine::LogError("GDEDataManager: " + std::string(label) + " is not valid JSON: " + e.what());
        return false;
    } catch (const engine::Json::exception& e) {
        // Valid syntax the reader still refuses (a number too large for any type): found by fuzzing.
        engine::LogError("GDEDataManager: " + std::string(label) + " is not readable JSON: " + e.what());
        return false;
    }
    if (!document.is_object()) {
        engine::LogError("GDEDataManager: " + std::string(label) + " is not a JSON object");
        return false;
    }
    DataState& state = State();
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& key = it.key();
        if (IsSchemaDescription(key)) continue;
        const engine::Json& entry = it.value();
        // A bad entry costs only itself. The rest still load, and the call returns true even if
        // none are left.
        if (!entry.is_object()) {
            engine::LogError("GDEDataManager: " + std::string(label) + ": the entry " + key +
                             " is not an object; skipped");
            continue;
        }
        auto schema = entry.find(kSchemaMember);
        // The order matters: the iterator is compared with end before it is used, and the type is
        // checked before get_ref asks for a string.
        if (schema == entry.end() || !schema->is_string() || schema->get_ref<const std::string&>().empty()) {
            engine::LogError("GDEDataManager: " + std::string(label) + ": the entry " + key +
                             " names no schema in _gdeSchema; skipped");
            continue;
        }
        state.records[key] = entry;
    }
    // Indexed only now: adding members moves the entries.
    for (auto it = state.records.begin(); it != state.records.end(); ++it) {
        std::string schema = it.value()[kSchemaMember].get<std::string>();
        // The schema is copied into the list key here before the next line moves it away. Keys are
        // appended in the order the records are walked, which gives each schema's list its order.
        state.keysBySchema[schema].push_back(it.key());
        state.byKey[it.key()] = IndexedRecord{&it.value(), std::move(schema)};
    }
    state.initialised = true;
    return true;
}

bool GDEDataManager::isInitialised() { return State().initialised; }

void GDEDataManager::Clear() {
    DataState& state = State();
    state.initialised = false;
    // The index goes before the records it points into.
    state.byKey.clear();
    state.keysBySchema.clear();
    state.records = engine::Json::object();
}

const engine::Json& GDEDataManager::DataDictionary() { return State().records; }

const engine::Json* GDEDataManager::Entry(std::string_view key) {
    auto& byKey = State().byKey;
    auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second.entry;
}

std::string_view GDEDataManager::SchemaOf(std::string_view key) {
    auto& byKey = State().byKey;
    auto it = byKey.find(key);
    // The view refers to the string held in the index, not to a copy.
    return it == byKey.end() ? std::string_view() : std::string_view(it->second.schema);
}

bool GDEDataManager::HasRecord(std::string_view key, std::string_view schema) {
    return !key.empty() && SchemaOf(key) == schema;
}

const std::vector<std::string>& GDEDataManager::KeysOfSchema(std::string_view schema) {
    // Static so that the reference returned for an unknown schema outlives the call. Using find
    // rather than operator[] also keeps such a question from adding an empty list.
    static const std::vector<std::string> none;
    auto& keys = State().keysBySchema;
    auto it = keys.find(schema);
    return it == keys.end() ? none : it->second;
}

// Tells a missing key from a key of another schema only in the log; both return null, which
// TryGetCustom turns into false. A record stored under schema "Item" and asked for as "Level"
// takes the second path.
const engine::Json* GDEDataManager::EntryForBuild(std::string_view key, std::string_view schema) {
    auto& byKey = State().byKey;
    auto it = byKey.find(key);
    if (it == byKey.end()) {
        engine::LogError("GDEDataManager: no " + std::string(schema) + " record with the key \"" + std::string(key) +
                         "\"");
        return nullptr;
    }
    if (it->second.schema != schema) {
        engine::LogError("GDEDataManager: the record \"" + std::string(key) + "\" is a " + it->second.schema +
                         ", not a " + std::string(schema));
        return nullptr;
    }
    return it->second.entry;
}

}  // namespace kits
