/*
 * Stores one TypeInfo per type and finds it by C++ type, by name or by component type id. Lookups
 * of members walk from a type up its base chain, so bases must be linked for inherited entries to
 * be found.
 */
#include "engine/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {

// Compares addresses, which works because a type has one entry per registry; a type is also
// itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// The nearest declaration wins, so a derived field hides a base field of the same name. The
// accessors need self as the owner's type, hence the owner output.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == fieldName) {
                if (owner) *owner = t;
                return &f;
            }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == methodName) {
                if (owner) *owner = t;
                return &m;
            }
    return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::type_index type, std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    TypeInfo* raw = info.get();
    byType_.emplace(type, std::move(info));
    // Gaps left by growing hold nullptr, which TypeOf returns for an unregistered id.
    size_t id = static_cast<size_t>(TypeIds::Of(type));
    if (id >= byId_.size()) byId_.resize(id + 1, nullptr);
    byId_[id] = raw;
    // The first holder keeps the name; the second type stays reachable by type and id.
    if (!byName_.emplace(raw->name, raw).second) LogError("Two types registered under the name " + raw->name);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::TypeOf(const Component& component) const {
    size_t id = static_cast<size_t>(component.typeId());
    return id < byId_.size() ? byId_[id] : nullptr;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view typeName) const {
    const TypeInfo* type = Find(typeName);
    if (!type || !type->create) return nullptr;
    return type->create();
}

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Strips leading namespaces only: "engine::Animator" becomes "Animator", while template
    // arguments keep theirs.
    for (const char* prefix : {"engine::", "kits::"})
        if (name.rfind(prefix, 0) == 0) name.erase(0, std::char_traits<char>::length(prefix));
    return name;
}

}  // namespace engine
