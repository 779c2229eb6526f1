#pragma once
// The table of registered types. One per process: each library adds its types once through its
// RegisterXxxTypes(TypeRegistry&) function, called by the app and by tests.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class TypeRegistry {
public:
    static TypeRegistry& Global();

    // Registers T (once; later calls return the same entry). The name defaults to the class name
    // with the engine's and kits' namespaces left out ("Norvik::Widget::UITween" stays whole).
    template <class T>
    TypeInfo& Register(std::string name = {});

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    const TypeInfo* TypeOf(const Object& object) const { return Find(typeid(object)); }
    const TypeInfo* TypeOf(const Component& component) const;  // by its type id, no hashing

    std::unique_ptr<Component> CreateComponent(std::string_view typeName) const;

private:
    TypeInfo& Add(std::type_index type, std::string name);
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::vector<const TypeInfo*> byId_;  // indexed by TypeIds::Of
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName_;
};

std::string ReadableTypeName(const std::type_info& type);

}  // namespace engine

#include "engine/reflect/TypeBuilder.h"

namespace engine {

template <class T>
TypeInfo& TypeRegistry::Register(std::string name) {
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
    TypeInfo& info = Add(typeid(T), name.empty() ? ReadableTypeName(typeid(T)) : std::move(name));
    TypeBuilder<T> builder(info, *this);
    builder.Prepare();
    if constexpr (requires { T::Describe(builder); }) {
        // Only the class's own Describe: a Describe inherited from a base would add the base's
        // fields a second time.
        if constexpr (std::is_same_v<decltype(&T::Describe), void (*)(TypeBuilder<T>&)>) T::Describe(builder);
    }
    return info;
}

}  // namespace engine
