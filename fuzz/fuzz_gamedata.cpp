// The game-data reader: any text given as the data file must load or be refused with a log line,
// and every entry it accepts must answer its look-ups.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "kits/gamedata/GDEDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    kits::GDEDataManager::Clear();
    if (!kits::GDEDataManager::InitFromText(fuzz::Text(data, size), "fuzz")) return 0;
    const engine::Json& all = kits::GDEDataManager::DataDictionary();
    if (!all.is_object()) return 0;
    for (auto it = all.begin(); it != all.end(); ++it) {
        const std::string& key = it.key();
        std::string schema(kits::GDEDataManager::SchemaOf(key));
        kits::GDEDataManager::Entry(key);
        kits::GDEDataManager::HasRecord(key, schema);
        for (const std::string& other : kits::GDEDataManager::KeysOfSchema(schema)) {
            kits::GDEDataManager::Entry(other);
        }
    }
    kits::GDEDataManager::Clear();
    return 0;
}
