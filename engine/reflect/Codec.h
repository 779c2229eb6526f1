/*
 * Picks, at compile time, how a field of a given C++ type is read from JSON, written to it and
 * copied. Codecs of simple types leave the parsing to plain functions in detail, while the list
 * and record codecs lead back into the codecs of their elements and fields. A context travels with
 * the calls: the path and reference resolver for reading, the way to describe an object for
 * writing, the map from source to copy for cloning. Enumeration names and records depend on types
 * registered at run time.
 */
#pragma once
// How each kind of field reads from JSON, writes to JSON and copies into a clone. One table of
// codecs serves templates, scenes, cloning and the named-value settings of the game.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class GameObject;
class Component;

// A reference "@path/from/root#Type" resolved against the tree being built.
struct ResolvedRef {
    GameObject* object = nullptr;
    Component* component = nullptr;
};

struct ReadContext {
    std::string path;  // where in the source we are, for log lines ("Level/Level1: ParkArea.center")
    // Returns false when nothing matches. It may be left empty, and references are then reported
    // as errors, except null and empty ones, which need no resolver.
    std::function<bool(std::string_view ref, ResolvedRef& out)> resolve;
    void Error(std::string_view what) const;
};

// With describe left empty, references are written as null.
struct WriteContext {
    // Gives the text form of a reference to an object; empty when it can't be written.
    std::function<std::string(const Object*)> describe;
};

// With remap left empty, a copied reference keeps pointing at the source's object.
struct CloneContext {
    // Maps an object of the source tree to its copy; objects outside the tree map to themselves.
    std::function<Object*(Object*)> remap;
};

// Has no body, so reading or writing a field of an unsupported type stops the build. Enable gives
// the enumeration codec a place for its enable_if test.
template <class T, class Enable = void>
struct Codec;  // no codec: the field type is not supported

// Declared ahead because the list codec's Copy calls it for its elements.
template <class T>
void CopyValue(T& dst, const T& src, CloneContext& c);

namespace detail {
// Up to ReadQuaternion these share one contract: on a mismatch they log, return false and leave
// out untouched.
bool ReadBool(bool& out, const Json& j, ReadContext& ctx);
bool ReadInt(int& out, const Json& j, ReadContext& ctx);
bool ReadDouble(double& out, const Json& j, ReadContext& ctx);
bool ReadString(std::string& out, const Json& j, ReadContext& ctx);
bool ReadFloats(float* out, int count, const Json& j, ReadContext& ctx, const char* const* names);
bool ReadColor(Color& out, const Json& j, ReadContext& ctx);
bool ReadQuaternion(Quaternion& out, const Json& j, ReadContext& ctx);
bool ResolveRef(const Json& j, ReadContext& ctx, ResolvedRef& out);
}  // namespace detail

template <>
struct Codec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool Read(bool& v, const Json& j, ReadContext& c) { return detail::ReadBool(v, j, c); }
    static Json Write(const bool& v, WriteContext&) { return v; }
};
template <>
struct Codec<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static bool Read(int& v, const Json& j, ReadContext& c) { return detail::ReadInt(v, j, c); }
    static Json Write(const int& v, WriteContext&) { return v; }
};
template <>
struct Codec<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static bool Read(float& v, const Json& j, ReadContext& c) {
        double d;
        if (!detail::ReadDouble(d, j, c)) return false;
        v = static_cast<float>(d);
        return true;
    }
    static Json Write(const float& v, WriteContext&) { return v; }
};
template <>
struct Codec<double> {
    static constexpr FieldKind kind = FieldKind::Double;
    static bool Read(double& v, const Json& j, ReadContext& c) { return detail::ReadDouble(v, j, c); }
    static Json Write(const double& v, WriteContext&) { return v; }
};
template <>
struct Codec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static bool Read(std::string& v, const Json& j, ReadContext& c) { return detail::ReadString(v, j, c); }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <>
struct Codec<Vector2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
    static bool Read(Vector2& v, const Json& j, ReadContext& c) {
        static const char* const names[] = {"x", "y"};
        // Passes x as the start of an array, so x and y must be adjacent floats in the same order
        // as names. The larger vectors, Quaternion and Color rely on the same layout.
        return detail::ReadFloats(&v.x, 2, j, c, names);
    }
    static Json Write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct Codec<Vector3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static bool Read(Vector3& v, const Json& j, ReadContext& c) {
        static const char* const names[] = {"x", "y", "z"};
        return detail::ReadFloats(&v.x, 3, j, c, names);
    }
    static Json Write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct Codec<Vector4> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static bool Read(Vector4& v, const Json& j, ReadContext& c) {
        static const char* const names[] = {"x", "y", "z", "w"};
        return detail::ReadFloats(&v.x, 4, j, c, names);
    }
    static Json Write(const Vector4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// Quaternions read as Euler angles [x, y, z] or as [x, y, z, w]; they are written as Euler angles.
template <>
struct Codec<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Quaternion;
    static bool Read(Quaternion& v, const Json& j, ReadContext& c) { return detail::ReadQuaternion(v, j, c); }
    static Json Write(const Quaternion& v, WriteContext&) {
        // Three numbers, because ReadQuaternion takes an array of three as angles and one of four
        // as quaternion parts.
        Vector3 e = v.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
};
template <>
struct Codec<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static bool Read(Color& v, const Json& j, ReadContext& c) { return detail::ReadColor(v, j, c); }
    // The name and value pairs build an object, which ReadColor reads back by those names.
    static Json Write(const Color& v, WriteContext&) { return {{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}; }
};

// Enumerations are written by name; they read from their name or their number.
class EnumTable {
public:
    // Searched from the front by both lookups, so the order matters when a name or value occurs
    // twice.
    std::vector<std::pair<std::string, int>> entries;
    const std::string* NameOf(int value) const;
    const int* ValueOf(std::string_view name) const;
};
const EnumTable* FindEnumTable(std::type_index type);
void RegisterEnumTable(std::type_index type, EnumTable table);

// The names are copied, so they need not outlive the call. Values are kept as int, the type that
// ReadEnum and WriteEnum work with.
template <class E>
void RegisterEnum(std::initializer_list<std::pair<const char*, E>> values) {
    EnumTable table;
    for (auto& [name, value] : values) table.entries.emplace_back(name, static_cast<int>(value));
    RegisterEnumTable(typeid(E), std::move(table));
}

namespace detail {
bool ReadEnum(int& out, std::type_index type, const Json& j, ReadContext& ctx);
Json WriteEnum(int value, std::type_index type);
}  // namespace detail

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static bool Read(E& v, const Json& j, ReadContext& c) {
        // ReadEnum knows only int, so the value goes through a copy and v changes only on success.
        int raw = static_cast<int>(v);
        if (!detail::ReadEnum(raw, typeid(E), j, c)) return false;
        v = static_cast<E>(raw);
        return true;
    }
    static Json Write(const E& v, WriteContext&) { return detail::WriteEnum(static_cast<int>(v), typeid(E)); }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    static constexpr FieldKind elementKind = Codec<T>::kind;
    static bool Read(std::vector<T>& v, const Json& j, ReadContext& c) {
        if (!j.is_array()) {
            c.Error("expected a list");
            return false;
        }
        // The list read replaces the old one and starts with default elements. An element that
        // fails to read is logged and keeps its default, so [1, "x", 3] read as ints gives [1, 0,
        // 3] and still returns true.
        std::vector<T> out(j.size());
        std::string base = c.path;
        for (size_t i = 0; i < j.size(); ++i) {
            c.path = base + "[" + std::to_string(i) + "]";
            Codec<T>::Read(out[i], j[i], c);
        }
        // Restored so that fields read after the list don't carry its last index in their log
        // lines.
        c.path = base;
        v = std::move(out);
        return true;
    }
    static Json Write(const std::vector<T>& v, WriteContext& c) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(Codec<T>::Write(item, c));
        return out;
    }
    // Goes element by element through CopyValue, so a list of references, or a list of such lists,
    // is remapped as well.
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, CloneContext& c) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i], c);
    }
};

// vector<bool> hands out proxies, not bools: read each element through a plain bool.
template <>
struct Codec<std::vector<bool>> {
    // There is no Copy here: CopyValue falls back to assignment, which is enough because bools
    // hold no references.
    static constexpr FieldKind kind = FieldKind::List;
    static constexpr FieldKind elementKind = FieldKind::Bool;
    static bool Read(std::vector<bool>& v, const Json& j, ReadContext& c) {
        if (!j.is_array()) {
            c.Error("expected a list");
            return false;
        }
        std::vector<bool> out(j.size());
        std::string base = c.path;
        for (size_t i = 0; i < j.size(); ++i) {
            c.path = base + "[" + std::to_string(i) + "]";
            // Starts as false, which is what an unreadable element becomes.
            bool item = false;
            Codec<bool>::Read(item, j[i], c);
            out[i] = item;
        }
        c.path = base;
        v = std::move(out);
        return true;
    }
    static Json Write(const std::vector<bool>& v, WriteContext&) {
        Json out = Json::array();
        for (bool item : v) out.push_back(item);
        return out;
    }
};

// References to objects and components, resolved against the tree being built or cloned.
template <class T>
struct Codec<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static bool Read(Ref<T>& v, const Json& j, ReadContext& c) {
        // Null and empty text mean no reference and succeed, which also takes back the null that
        // Write puts out.
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
            v.reset();
            return true;
        }
        ResolvedRef r;
        if (!detail::ResolveRef(j, c, r)) return false;
        T* target = Pick(r);
        if (!target) {
            c.Error("reference " + j.dump() + " does not name a " + std::string(typeid(T).name()));
            return false;
        }
        v = target;
        return true;
    }
    static Json Write(const Ref<T>& v, WriteContext& c) {
        if (!v || !c.describe) return nullptr;
        std::string text = c.describe(v.get());
        return text.empty() ? Json(nullptr) : Json(text);
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, CloneContext& c) {
        if (!src || !c.remap) {
            dst = src;
            return;
        }
        // remap returns a plain Object, so the cast gives null if the mapped object is not a T. An
        // object outside the cloned tree maps to itself, and the copy then shares it with the
        // source.
        dst = dynamic_cast<T*>(c.remap(src.get()));
    }
    static T* Pick(const ResolvedRef& r);
};

// Plain records (registered types that are not components) read from JSON objects by field name.
namespace detail {
const TypeInfo* FindRecordType(std::type_index type);
bool ReadRecord(void* self, const TypeInfo& type, const Json& j, ReadContext& ctx);
Json WriteRecord(const void* self, const TypeInfo& type, WriteContext& ctx);
void CopyRecord(void* dst, const void* src, const TypeInfo& type, CloneContext& ctx);
}  // namespace detail

// Types derived from Object are shut out even when they have a Describe, so they are reached
// through Ref rather than stored by value as records.
template <class T>
concept DescribedRecord = std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires {
    &T::Describe;
};

template <DescribedRecord T>
struct Codec<T> {
    static constexpr FieldKind kind = FieldKind::Record;
    static bool Read(T& v, const Json& j, ReadContext& c) {
        // The type is looked up on each call. Without a registration Read fails with a log line
        // and Write gives null, whereas Copy still assigns.
        const TypeInfo* type = detail::FindRecordType(typeid(T));
        if (!type) {
            c.Error("record type not registered");
            return false;
        }
        return detail::ReadRecord(&v, *type, j, c);
    }
    static Json Write(const T& v, WriteContext& c) {
        const TypeInfo* type = detail::FindRecordType(typeid(T));
        return type ? detail::WriteRecord(&v, *type, c) : Json();
    }
    static void Copy(T& dst, const T& src, CloneContext& c) {
        const TypeInfo* type = detail::FindRecordType(typeid(T));
        // The plain assignment used for an unregistered type doesn't remap references inside the
        // record.
        if (type)
            detail::CopyRecord(&dst, &src, *type, c);
        else
            dst = src;
    }
};

// Copies a value into a clone: through the codec's Copy when it has one (references are remapped),
// else by assignment.
template <class T>
void CopyValue(T& dst, const T& src, CloneContext& c) {
    // Decided at compile time by whether this exact call is valid, so a new codec's Copy must
    // accept (dst, src, c); otherwise its values are assigned without remapping.
    if constexpr (requires { Codec<T>::Copy(dst, src, c); })
        Codec<T>::Copy(dst, src, c);
    else
        dst = src;
}

}  // namespace engine

#include "engine/reflect/CodecRefs.h"
#include "engine/serialize/AssetCodec.h"
