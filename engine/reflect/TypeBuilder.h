/*
 * Turns member pointers into type-erased accessors that read, write, copy or call through a void
 * pointer. Each Field, Property or Method call appends one entry to the shared TypeInfo and
 * returns the builder, so calls can be chained. The lambdas cast self straight to T, so callers
 * must pass the address of the T part, which for components is what TypeInfo::fromComponent
 * yields.
 */
#pragma once
// Fills one TypeInfo from a class's static Describe(TypeBuilder<T>&): base, fields and methods.
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class TypeRegistry;
class Component;

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, TypeRegistry& registry) : info_(info), registry_(registry) {}

    template <class B>
    TypeBuilder& Base();

    // A field stored in a member.
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, F C::*member) {
        // C is deduced as the class that declares the member, which may be a base of T; self is
        // still taken as a T first.
        FieldInfo f;
        f.name = std::move(name);
        SetKinds<F>(f);
        f.read = [member](void* self, const Json& j, ReadContext& ctx) {
            return Codec<F>::Read(static_cast<T*>(self)->*member, j, ctx);
        };
        f.write = [member](const void* self, WriteContext& ctx) {
            return Codec<F>::Write(static_cast<const T*>(self)->*member, ctx);
        };
        f.copy = [member](void* self, const void* source, CloneContext& ctx) {
            CopyValue(static_cast<T*>(self)->*member, static_cast<const T*>(source)->*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field behind a getter and a setter (for values whose change has side effects).
    template <class F, class C, class G, class S>
    TypeBuilder& Property(std::string name, G (C::*getter)() const, void (S::*setter)(F)) {
        using V = std::decay_t<F>;
        FieldInfo f;
        f.name = std::move(name);
        SetKinds<V>(f);
        f.read = [getter, setter](void* self, const Json& j, ReadContext& ctx) {
            T* t = static_cast<T*>(self);
            // The codec starts from the current value, not a default one, and a failed read
            // returns before the setter runs.
            V value = (t->*getter)();
            if (!Codec<V>::Read(value, j, ctx)) return false;
            (t->*setter)(value);
            return true;
        };
        f.write = [getter](const void* self, WriteContext& ctx) {
            return Codec<V>::Write(V((static_cast<const T*>(self)->*getter)()), ctx);
        };
        f.copy = [getter, setter](void* self, const void* source, CloneContext& ctx) {
            // As in read, the target's own value is the starting point; the setter then runs even
            // if nothing changed.
            V value = (static_cast<T*>(self)->*getter)();
            CopyValue(value, V((static_cast<const T*>(source)->*getter)()), ctx);
            (static_cast<T*>(self)->*setter)(value);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A method callable by name: void() or void(arg).
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, void (C::*method)()) {
        info_.methods.push_back({std::move(name), false, [method](void* self, const MethodArg&) {
                                     (static_cast<T*>(self)->*method)();
                                 }});
        return *this;
    }
    template <class C, class A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, void (C::*method)(A)) {
        // Copied before name is moved away; the lambda keeps it for the error message.
        std::string label = name;
        info_.methods.push_back({std::move(name), true, [method, label](void* self, const MethodArg& arg) {
                                     // An empty argument calls the method with a value-initialized
                                     // parameter, such as 0 or nullptr. One that does not convert
                                     // is reported and the call is dropped.
                                     std::decay_t<A> value{};
                                     if (arg.has_value() && !ConvertArg<A>(arg, value)) {
                                         ReportBadArgument(label);
                                         return;
                                     }
                                     (static_cast<T*>(self)->*method)(value);
                                 }});
        return *this;
    }

    // Called by the registry before Describe.
    void Prepare();

private:
    template <class F>
    static void SetKinds(FieldInfo& f) {
        f.kind = Codec<F>::kind;
        // Codecs without an elementKind leave the field's default, Other.
        if constexpr (requires { Codec<F>::elementKind; }) f.elementKind = Codec<F>::elementKind;
    }
    static void ReportBadArgument(const std::string& method);

    // Borrowed for the time of registration; the stored lambdas capture member pointers and names,
    // not the builder.
    TypeInfo& info_;
    TypeRegistry& registry_;
};

}  // namespace engine

#include "engine/reflect/TypeBuilderImpl.h"
