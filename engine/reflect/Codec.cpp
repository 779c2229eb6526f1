/*
 * Turns JSON into plain values, enumerations and records and back for the codec templates, and
 * copies records field by field. Readers report a mismatch through the context, which puts the
 * current path before the message, and return false. The record functions walk a type's registered
 * fields and call each field's own function, which may lead to a nested record and back here.
 * Enumeration tables sit in one map under a mutex and must be registered before names can be read
 * or written.
 */
#include "engine/reflect/Codec.h"

#include <limits>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void ReadContext::Error(std::string_view what) const {
    LogError((path.empty() ? std::string() : path + ": ") + std::string(what));
}

namespace detail {

bool ReadBool(bool& out, const Json& j, ReadContext& ctx) {
    if (j.is_boolean()) return out = j.get<bool>(), true;
    // 0 and 1 also count as false and true, while 2 is refused. The comma in the return assigns
    // first and then yields true.
    if (j.is_number_integer() && (j.get<long long>() == 0 || j.get<long long>() == 1))
        return out = j.get<long long>() == 1, true;
    ctx.Error("expected true or false, found " + j.dump());
    return false;
}

bool ReadInt(int& out, const Json& j, ReadContext& ctx) {
    if (j.is_number_integer()) {
        // Checked as unsigned first: 18446744073709551615 read as long long would wrap to -1 and
        // pass the range test.
        bool tooBig = j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(
                                                    std::numeric_limits<int>::max());
        long long v = tooBig ? 0 : j.get<long long>();
        if (tooBig || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            ctx.Error("number out of the int range: " + j.dump());
            return false;
        }
        return out = static_cast<int>(v), true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (d == static_cast<double>(static_cast<long long>(d)) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return out = static_cast<int>(d), true;
    }
    if (j.is_boolean()) return out = j.get<bool>() ? 1 : 0, true;
    ctx.Error("expected a whole number, found " + j.dump());
    return false;
}

bool ReadDouble(double& out, const Json& j, ReadContext& ctx) {
    if (j.is_number()) return out = j.get<double>(), true;
    ctx.Error("expected a number, found " + j.dump());
    return false;
}

bool ReadString(std::string& out, const Json& j, ReadContext& ctx) {
    if (j.is_string()) return out = j.get<std::string>(), true;
    // A null clears the text and counts as success, whereas the number readers refuse it.
    if (j.is_null()) return out.clear(), true;
    ctx.Error("expected a text, found " + j.dump());
    return false;
}

// Works in a local buffer of four, so count must be 1 to 4 and a failure half way leaves out as it
// was. An array needs exactly count entries, but an object may omit names: {"y": 5} over (1, 2, 3)
// gives (1, 5, 3). Other names are ignored.
bool ReadFloats(float* out, int count, const Json& j, ReadContext& ctx, const char* const* names) {
    float values[4] = {out[0], count > 1 ? out[1] : 0, count > 2 ? out[2] : 0, count > 3 ? out[3] : 0};
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != count) {
            ctx.Error("expected " + std::to_string(count) + " numbers, found " + j.dump());
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!j[i].is_number()) {
                ctx.Error("expected numbers, found " + j.dump());
                return false;
            }
            values[i] = j[i].get<float>();
        }
    } else if (j.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) {
                ctx.Error("expected numbers, found " + j.dump());
                return false;
            }
            values[i] = it->get<float>();
        }
    } else {
        ctx.Error("expected a vector, found " + j.dump());
        return false;
    }
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

bool ReadColor(Color& out, const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        Color c;
        if (!ColorUtility::TryParseHtmlString(j.get<std::string>(), c)) {
            ctx.Error("not a colour: " + j.dump());
            return false;
        }
        out = c;
        return true;
    }
    // Starts from opaque white, not from the old colour, so {"r": 0.5} gives (0.5, 1, 1, 1) and
    // three numbers leave alpha at 1.
    Color c(1, 1, 1, 1);
    static const char* const names[] = {"r", "g", "b", "a"};
    if (j.is_array() && j.size() == 3) {
        if (!ReadFloats(&c.r, 3, j, ctx, names)) return false;
    } else if (!ReadFloats(&c.r, 4, j, ctx, names)) {
        return false;
    }
    out = c;
    return true;
}

bool ReadQuaternion(Quaternion& out, const Json& j, ReadContext& ctx) {
    static const char* const names[] = {"x", "y", "z", "w"};
    if (j.is_array() && j.size() == 3) {
        Vector3 e;
        if (!ReadFloats(&e.x, 3, j, ctx, names)) return false;
        out = Quaternion::Euler(e);
        return true;
    }
    // Parts that an object leaves out come from the current rotation. The result is normalised, so
    // [0, 0, 0, 2] becomes (0, 0, 0, 1).
    Quaternion q = out;
    if (!ReadFloats(&q.x, 4, j, ctx, names)) return false;
    out = q.normalized();
    return true;
}

bool ResolveRef(const Json& j, ReadContext& ctx, ResolvedRef& out) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty() || j.get_ref<const std::string&>()[0] != '@') {
        ctx.Error("expected a reference \"@path#Type\", found " + j.dump());
        return false;
    }
    if (!ctx.resolve) {
        ctx.Error("references can't be resolved here: " + j.dump());
        return false;
    }
    if (!ctx.resolve(j.get_ref<const std::string&>(), out)) {
        ctx.Error("nothing at reference " + j.dump());
        return false;
    }
    return true;
}

}  // namespace detail

// ---- enumerations ----

namespace {
struct EnumTables {
    std::mutex mutex;
    std::unordered_map<std::type_index, EnumTable> tables;
};
EnumTables& Enums() {
    // Built on first use, so types can be registered from static initialisers in other source
    // files whatever their order.
    static EnumTables enums;
    return enums;
}
}  // namespace

const std::string* EnumTable::NameOf(int value) const {
    // The first match wins: with two names for one value, the one registered first is written.
    for (auto& [name, v] : entries)
        if (v == value) return &name;
    return nullptr;
}

const int* EnumTable::ValueOf(std::string_view name) const {
    for (auto& [n, v] : entries)
        if (n == name) return &v;
    return nullptr;
}

const EnumTable* FindEnumTable(std::type_index type) {
    auto& e = Enums();
    std::lock_guard lock(e.mutex);
    auto it = e.tables.find(type);
    // The pointer is used after the lock is released. Adding other types doesn't move the table,
    // since unordered_map keeps its elements in place, but registering the same type again
    // overwrites it.
    return it == e.tables.end() ? nullptr : &it->second;
}

void RegisterEnumTable(std::type_index type, EnumTable table) {
    auto& e = Enums();
    std::lock_guard lock(e.mutex);
    e.tables[type] = std::move(table);
}

namespace detail {

bool ReadEnum(int& out, std::type_index type, const Json& j, ReadContext& ctx) {
    const EnumTable* table = FindEnumTable(type);
    if (j.is_number_integer()) {
        int v = j.get<int>();
        // Without a table a number passes with no lookup, while a name is refused, since nothing
        // can translate it.
        if (table && !table->NameOf(v)) {
            ctx.Error("no such value: " + j.dump());
            return false;
        }
        return out = v, true;
    }
    if (j.is_string() && table) {
        if (const int* v = table->ValueOf(j.get_ref<const std::string&>())) return out = *v, true;
    }
    ctx.Error("unknown value " + j.dump());
    return false;
}

Json WriteEnum(int value, std::type_index type) {
    const EnumTable* table = FindEnumTable(type);
    if (table)
        if (const std::string* name = table->NameOf(value)) return *name;
    // A value without a name, or a type without a table, is written as its number.
    return value;
}

// ---- records ----

const TypeInfo* FindRecordType(std::type_index type) { return TypeRegistry::Global().Find(type); }

bool ReadRecord(void* self, const TypeInfo& type, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an object for " + type.name + ", found " + j.dump());
        return false;
    }
    std::string base = ctx.path;
    // The JSON keys drive the loop, so fields it doesn't mention keep their values. An unknown key
    // is logged and skipped, and a field's own result is ignored, so one bad entry doesn't stop
    // the rest and the record still returns true.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = type.FindField(it.key(), &owner);
        ctx.path = base + "." + it.key();
        if (!field) {
            ctx.Error("unknown field of " + type.name);
            continue;
        }
        field->read(self, it.value(), ctx);
    }
    ctx.path = base;
    return true;
}

Json WriteRecord(const void* self, const TypeInfo& type, WriteContext& ctx) {
    Json out = Json::object();
    std::vector<const TypeInfo*> chain;
    // Puts base types first, so a derived field that shares a name with a base field is written
    // last and replaces it.
    for (const TypeInfo* t = &type; t; t = t->base) chain.insert(chain.begin(), t);
    for (const TypeInfo* t : chain)
        for (auto& f : t->fields) out[f.name] = f.write(self, ctx);
    return out;
}

void CopyRecord(void* dst, const void* src, const TypeInfo& type, CloneContext& ctx) {
    // Only registered fields are copied; other members of dst keep what they held.
    for (const TypeInfo* t = &type; t; t = t->base)
        for (auto& f : t->fields) f.copy(dst, src, ctx);
}

Object* AnyToObject(const std::any& arg) {
    // any_cast matches the exact stored type and doesn't convert to a base, so a pointer held as
    // another component class gives null.
    if (auto* p = std::any_cast<Object*>(&arg)) return *p;
    if (auto* p = std::any_cast<GameObject*>(&arg)) return *p;
    if (auto* p = std::any_cast<Component*>(&arg)) return *p;
    if (auto* p = std::any_cast<Transform*>(&arg)) return *p;
    return nullptr;
}

}  // namespace detail
}  // namespace engine
