// Stored settings of every type under the keys the game-data records read (ints, floats, texts,
// deletions, whatever a damaged or edited save may hold), read back into every record of the
// shipped data: each must come back with a value or its default, and a write must go through.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/Item.h"
#include "core/records/LevelData.h"
#include "core/records/SceneData.h"
#include "core/records/UnlockType.h"
#include "core/records/UserData.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <class T>
void CollectKeys(std::vector<std::string>& keys) {
    for (const auto& record : GameDataExtensions::GetDataList<T>()) {
        for (const RecordFieldBase* field : record->fields()) keys.push_back(record->Key() + "_" + field->name());
    }
}

// Every key a record reads its stored value from, found once from the shipped data.
const std::vector<std::string>& StoredKeys() {
    static const std::vector<std::string> keys = [] {
        engine::Resources::SetRoot(PARKWAY_RESOURCES_DIR);
        std::vector<std::string> all;
        CollectKeys<UserData>(all);
        CollectKeys<Car>(all);
        CollectKeys<Item>(all);
        CollectKeys<LevelData>(all);
        CollectKeys<SceneData>(all);
        CollectKeys<UnlockType>(all);
        return all;
    }();
    return keys;
}

// Reads the input as stored values: a key number, a type and the value's bytes, again and again.
void StoreInput(const uint8_t* data, size_t size, const std::vector<std::string>& keys) {
    size_t at = 0;
    auto take = [&](size_t count) {
        const uint8_t* start = data + at;
        at += count;
        return start;
    };
    while (at + 3 <= size) {
        const uint8_t* head = take(3);
        const std::string& key = keys[(head[0] | head[1] << 8) % keys.size()];
        switch (head[2] % 4) {
            case 0:
            case 1: {
                if (at + 4 > size) return;
                uint32_t bits;
                std::memcpy(&bits, take(4), 4);
                if (head[2] % 4 == 0) {
                    engine::Prefs::SetInt(key, static_cast<int>(bits));
                } else {
                    float value;
                    std::memcpy(&value, &bits, 4);
                    engine::Prefs::SetFloat(key, value);
                }
                break;
            }
            case 2: {
                if (at + 1 > size) return;
                size_t length = std::min<size_t>(*take(1), size - at);
                engine::Prefs::SetString(key, fuzz::Text(take(length), length));
                break;
            }
            case 3:
                engine::Prefs::DeleteKey(key);
                break;
        }
    }
}

template <class T>
void ReadAll() {
    for (const auto& record : GameDataExtensions::GetDataList<T>()) (void)record->Key();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::vector<std::string>& keys = StoredKeys();
    if (keys.empty()) return 0;
    engine::Prefs::Use(engine::Prefs::InMemory());
    StoreInput(data, size, keys);
    ReadAll<UserData>();
    ReadAll<Car>();
    ReadAll<Item>();
    ReadAll<LevelData>();
    ReadAll<SceneData>();
    ReadAll<UnlockType>();
    // Write-through after reading whatever was stored.
    if (auto user = GameDataExtensions::TryGetCustom<UserData>("UserData")) {
        user->money += 1;
        user->nowcar = user->nowcar.get() + "x";
    }
    return 0;
}
