#pragma once
// What the engine knows of one registered type: its name, base, fields and methods by name.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

class Component;
class Object;
class GameObject;
struct ReadContext;
struct WriteContext;
struct CloneContext;

enum class FieldKind {
    Bool, Int, Float, Double, String, Enum, Vector2, Vector3, Vector4, Quaternion, Color,
    List, Record, ObjectRef, AssetRef, Event, Other
};

// Field accessors take a pointer to the exact type that declared the field.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    FieldKind elementKind = FieldKind::Other;  // for lists
    std::function<bool(void* self, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* self, WriteContext& ctx)> write;
    std::function<void(void* self, const void* source, CloneContext& ctx)> copy;
};

struct MethodInfo {
    std::string name;
    bool takesArg = false;
    std::function<void(void* self, const MethodArg& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Creates a component of this type (unset for abstract types and plain records).
    std::function<std::unique_ptr<Component>()> create;
    // Adjusts a component pointer to this type's address (multiple inheritance safe).
    std::function<void*(Component*)> fromComponent;
    // Plain records: a new default value, and a copy.
    std::function<std::shared_ptr<void>()> createRecord;

    bool IsA(const TypeInfo& other) const;
    // Looks through this type and its bases; the found owner type is returned through `owner`.
    const FieldInfo* FindField(std::string_view fieldName, const TypeInfo** owner = nullptr) const;
    const MethodInfo* FindMethod(std::string_view methodName, const TypeInfo** owner = nullptr) const;
};

}  // namespace engine
