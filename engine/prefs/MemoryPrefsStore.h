#pragma once
// Settings kept only for this run: the default store, the fallback when no file can be used, and
// the read cache of the file store.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class MemoryPrefsStore : public PrefsStore {
public:
    const PrefsValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefsValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

    void BeginTransaction() override;
    bool CommitTransaction() override;
    void RollbackTransaction() override;

    size_t Size() const { return values_.size(); }

private:
    // Transparent hashing so a get with a string_view key does not build a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Values = std::unordered_map<std::string, PrefsValue, KeyHash, std::equal_to<>>;

    Values values_;
    // What the store held when the open transaction began. A whole copy: transactions are rare
    // (a level result, a purchase) and the store is small, so this is simpler than a change log.
    std::optional<Values> beforeTransaction_;
};

}  // namespace engine
