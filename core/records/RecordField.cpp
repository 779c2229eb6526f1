/*
 * Connects a typed field to its two sources, the record's shipped entry and the stored settings.
 * Overloads of three helpers pick the reader or writer for the field's type, so the template code
 * is the same for all five types. A load that wants shipped values as defaults calls ReadShipped
 * before ReadStored.
 */
#include "core/records/RecordField.h"

#include "kits/gamedata/GDEEntryReader.h"
#include "kits/gamedata/GDEStoredValues.h"

using kits::GDEEntryReader;
using kits::GDEStoredValues;

namespace {

// Per kind: how the entry holds it, how the store holds it.
bool ReadEntry(const engine::Json& v, const std::string& key, const char* field, int& out) {
    return GDEEntryReader::ReadInt(v, key, field, out);
}
bool ReadEntry(const engine::Json& v, const std::string& key, const char* field, float& out) {
    return GDEEntryReader::ReadFloat(v, key, field, out);
}
bool ReadEntry(const engine::Json& v, const std::string& key, const char* field, bool& out) {
    return GDEEntryReader::ReadBool(v, key, field, out);
}
bool ReadEntry(const engine::Json& v, const std::string& key, const char* field, std::string& out) {
    return GDEEntryReader::ReadString(v, key, field, out);
}
bool ReadEntry(const engine::Json& v, const std::string& key, const char* field, engine::Color& out) {
    return GDEEntryReader::ReadColor(v, key, field, out);
}

// The value passed as current is the fallback for the store; its type also selects the overload.
int ReadStore(const std::string& key, int current) { return GDEStoredValues::GetInt(key, current); }
float ReadStore(const std::string& key, float current) { return GDEStoredValues::GetFloat(key, current); }
bool ReadStore(const std::string& key, bool current) { return GDEStoredValues::GetBool(key, current); }
std::string ReadStore(const std::string& key, const std::string& current) {
    return GDEStoredValues::GetString(key, current);
}
engine::Color ReadStore(const std::string& key, const engine::Color& current) {
    return GDEStoredValues::GetColor(key, current);
}

void WriteStore(const std::string& key, int value) { GDEStoredValues::SetInt(key, value); }
void WriteStore(const std::string& key, float value) { GDEStoredValues::SetFloat(key, value); }
void WriteStore(const std::string& key, bool value) { GDEStoredValues::SetBool(key, value); }
void WriteStore(const std::string& key, const std::string& value) { GDEStoredValues::SetString(key, value); }
void WriteStore(const std::string& key, const engine::Color& value) { GDEStoredValues::SetColor(key, value); }

}  // namespace

template <class T>
void RecordField<T>::Set(const T& value) {
    // Uses only !=, so 0.0 and -0.0 count as equal and are not written, while a NaN always is.
    if (!(value_ != value)) return;
    value_ = value;
    std::string key;
    // Without a record key the new value stays in memory.
    if (StoredKey(key)) WriteStore(key, value_);
}

template <class T>
void RecordField<T>::ReadShipped(const engine::Json& value) {
    // Fills the value directly instead of through Set, so loading shipped data writes nothing to
    // the store.
    ReadEntry(value, recordKey(), name(), value_);
}

template <class T>
void RecordField<T>::ReadStored(const std::string& storedKey) {
    value_ = ReadStore(storedKey, value_);
}

// The header declares these as extern, so a new field type needs a line in both places and its
// three helper overloads, or linking fails.
template class RecordField<int>;
template class RecordField<float>;
template class RecordField<bool>;
template class RecordField<std::string>;
template class RecordField<engine::Color>;
