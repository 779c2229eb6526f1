#pragma once
// The game-data runtime: reads the data resource once (a JSON object of record key to record
// entry, each entry naming its schema in "_gdeSchema"), lists the keys of each schema in the
// order of the file and builds typed records from their entries.
//
// A record type T gives its schema name as `static std::string_view SchemaName()` and fills itself
// in `LoadFromDict(key, entry)`.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"

namespace kits {

template <class T>
concept GDERecordType = std::default_initializable<T> &&
                        requires(T& record, const std::string& key, const engine::Json& entry) {
                            { T::SchemaName() } -> std::convertible_to<std::string_view>;
                            record.LoadFromDict(key, entry);
                        };

class GDEDataManager {
public:
    static constexpr std::string_view kSchemaMember = "_gdeSchema";

    // Reads the text resource at the path (no extension). Enciphered data is not supported.
    // Replaces whatever was read before; on failure the runtime holds no records.
    static bool Init(std::string_view dataFilePath, bool encrypted = false);
    // The same from text in memory; `label` names it in log lines.
    static bool InitFromText(std::string_view text, std::string_view label = "gde_data");
    static bool isInitialised();
    // Forgets the data (tests).
    static void Clear();

    // Record key → entry, records only, in file order.
    static const engine::Json& DataDictionary();
    // The entry of a record, or null.
    static const engine::Json* Entry(std::string_view key);
    // The schema of a record, empty when there is no record of that key.
    static std::string_view SchemaOf(std::string_view key);
    static bool HasRecord(std::string_view key, std::string_view schema);
    // The keys of a schema in file order; empty for a schema without records.
    static const std::vector<std::string>& KeysOfSchema(std::string_view schema);

    // A new record for the key. False, with an error naming the type and key, when the data has
    // no record of T's schema under that key; `out` is then a new record that was never loaded.
    template <GDERecordType T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& out) {
        out = std::make_shared<T>();
        const engine::Json* entry = EntryForBuild(key, T::SchemaName());
        if (!entry) return false;
        out->LoadFromDict(key, *entry);
        return true;
    }

private:
    static const engine::Json* EntryForBuild(std::string_view key, std::string_view schema);
};

}  // namespace kits
