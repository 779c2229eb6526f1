/*
 * Puts one-time initialisation in front of the data runtime: each function that reads the data
 * calls InitGDEDataManager first, so callers need no set-up order. ElementIndex does the search
 * for the list templates in the header and needs no runtime.
 */
#include "core/records/GameDataExtensions.h"

#include "engine/log/Log.h"

void GameDataExtensions::InitGDEDataManager() {
    if (!initDataFlag) return;
    // Cleared before Init runs, so a call that comes back here during initialisation returns at
    // once.
    initDataFlag = false;
    if (!kits::GDEDataManager::Init("gde_data", false)) engine::LogError("Error initializing!");
}

const engine::Json& GameDataExtensions::GetDataDictionary() {
    InitGDEDataManager();
    return kits::GDEDataManager::DataDictionary();
}

std::vector<std::string> GameDataExtensions::GetKeysList(std::string_view schema) {
    InitGDEDataManager();
    return kits::GDEDataManager::KeysOfSchema(schema);
}

bool GameDataExtensions::ExistKey(std::string_view key) {
    InitGDEDataManager();
    if (kits::GDEDataManager::Entry(key)) return true;
    engine::LogError("Null Item Of Target Key:" + std::string(key));
    return false;
}

int GameDataExtensions::ElementIndex(const std::vector<const GameDataRecord*>& list, std::string_view targetKey) {
    if (targetKey.empty()) {
        engine::LogError("Data Key is null");
        return -1;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (IsNullOrEmpty(list[i])) {
            engine::LogError("Error : list[" + std::to_string(i) + "] is null!");
            // Skipped entries still count: with list[0] missing, a match in list[1] returns 1.
            continue;
        }
        if (list[i]->Key() == targetKey) return static_cast<int>(i);
    }
    return -1;
}
