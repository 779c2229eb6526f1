#pragma once
// Game-data access for the whole game: starts the data runtime once, then fetches fresh records,
// record lists and record keys. Every fetch builds new objects; nothing is shared between callers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/GameDataRecord.h"
#include "engine/reflect/Json.h"
#include "kits/gamedata/GDEDataManager.h"

class GameDataExtensions {
public:
    // Set at start-up; cleared by the first initialisation, whatever its outcome (no retry).
    static inline bool initDataFlag = true;

    static void InitGDEDataManager();
    static const engine::Json& GetDataDictionary();

    // A fresh record of the key; false, with `value` a keyless record, when the data has none.
    template <class T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& value) {
        InitGDEDataManager();
        return kits::GDEDataManager::TryGetCustom<T>(key, value);
    }
    // A fresh record of the key, or none.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::string& key) {
        std::shared_ptr<T> value;
        return TryGetCustom<T>(key, value) ? value : nullptr;
    }
    // The element of the list with the key, or none; builds nothing.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::vector<std::shared_ptr<T>>& list, std::string_view key) {
        for (const auto& element : list)
            if (element && element->Key() == key) return element;
        return nullptr;
    }
    template <class T>
    static bool TryGetCustom(const std::vector<std::shared_ptr<T>>& list, std::string_view key,
                             std::shared_ptr<T>& value) {
        value = TryGetCustom<T>(list, key);
        return value != nullptr;
    }

    // Keys of a schema in data order; empty for a schema without records.
    static std::vector<std::string> GetKeysList(std::string_view schema);
    template <class T>
    static std::vector<std::string> GetKeysList() {
        return GetKeysList(T::SchemaName());
    }
    template <class T>
    static std::vector<std::string> GetKeysList(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::string> keys;
        keys.reserve(list.size());
        for (const auto& element : list) keys.push_back(element ? element->Key() : std::string());
        return keys;
    }

    // New lists of fresh records in key order; keys without a record of T are left out.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList() {
        return GetDataList<T>(GetKeysList<T>());
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(std::string_view schema) {
        return GetDataList<T>(GetKeysList(schema));
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::vector<std::string>& keys) {
        std::vector<std::shared_ptr<T>> list;
        list.reserve(keys.size());
        for (const std::string& key : keys)
            if (auto record = TryGetCustom<T>(key)) list.push_back(std::move(record));
        return list;
    }

    // Index of the first element with the key, else -1. Missing or keyless elements are skipped
    // with an error line; an empty key is an error.
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list, std::string_view targetKey) {
        std::vector<const GameDataRecord*> records;
        records.reserve(list.size());
        for (const auto& element : list) records.push_back(element.get());
        return ElementIndex(records, targetKey);
    }
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& record) {
        return GetElementIndex(list, IsNullOrEmpty(record.get()) ? std::string_view() : record->Key());
    }

    // A record counts as missing when there is none or its key is empty.
    static bool IsNullOrEmpty(const GameDataRecord* record) { return !record || record->Key().empty(); }
    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& record) {
        return IsNullOrEmpty(static_cast<const GameDataRecord*>(record.get()));
    }

    // Whether the data holds a record of the key; logs when it does not.
    static bool ExistKey(std::string_view key);

private:
    static int ElementIndex(const std::vector<const GameDataRecord*>& list, std::string_view targetKey);
};
