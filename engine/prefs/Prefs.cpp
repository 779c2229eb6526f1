/*
 * Forwards static calls to one process-wide store, created in memory on first use when none is
 * installed. Writes go straight to it, while typed reads share one lookup that treats a missing
 * key and a value of another type alike. Replacing the store first ends any open transaction.
 */
#include "engine/prefs/Prefs.h"

#include <utility>
#include <variant>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsTransaction.h"

namespace engine {
namespace {

std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

template <typename T>
const T* FindTyped(std::string_view key) {
    const PrefsValue* value = Prefs::Store().Find(key);
    // get_if does not convert: after SetInt of 3, GetFloat on that key answers its default, not
    // 3.0.
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = FindTyped<int>(key);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = FindTyped<float>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = FindTyped<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void Prefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Save() {}

void Prefs::Use(std::unique_ptr<PrefsStore> store) {
    // Must run before the assignment, which destroys the old store: an open group still points at
    // it and commits through it.
    PrefsTransaction::EndBeforeStoreChange();
    Current() = std::move(store);
}

std::unique_ptr<PrefsStore> Prefs::OpenFile(const std::filesystem::path& file) { return OpenPrefsFile(file); }

std::unique_ptr<PrefsStore> Prefs::InMemory() { return std::make_unique<MemoryPrefsStore>(); }

PrefsStore& Prefs::Store() {
    auto& store = Current();
    // Also reached after Use(nullptr), so the reference returned is never to a null store.
    if (!store) store = InMemory();
    return *store;
}

}  // namespace engine
