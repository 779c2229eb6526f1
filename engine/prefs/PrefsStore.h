#pragma once
// Backend of the stored settings: one typed value per key. The Prefs façade decides what a get of
// the wrong type answers; a store only keeps values.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // Null when the key is not stored. The pointer is valid until the next change to the store.
    virtual const PrefsValue* Find(std::string_view key) const = 0;
    // Replaces whatever the key held, whatever its type.
    virtual void Set(std::string_view key, PrefsValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Changes between a begin and its commit are stored together or not at all. Transactions do
    // not nest here; PrefsTransaction joins nested scopes into one. A store that keeps nothing
    // beyond the run has nothing to group, hence the empty defaults.
    virtual void BeginTransaction() {}
    // Stores every change since the begin in one write. False (and logged) when it could not be
    // stored; the changes then stay visible for this run.
    virtual bool CommitTransaction() { return true; }
    // Forgets every change since the begin: gets answer what they answered before it.
    virtual void RollbackTransaction() {}
};

}  // namespace engine
