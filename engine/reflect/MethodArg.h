#pragma once
// The argument of a call by name (SendMessage, Invoke, UI events, notifications): empty, or any
// value. Numbers convert between int, float and double; object pointers convert along the class
// hierarchy; anything else must match the parameter type exactly.
#include <any>
#include <string>
#include <type_traits>

namespace engine {

class Object;
using MethodArg = std::any;

namespace detail {
Object* AnyToObject(const std::any& arg);

template <class N>
bool AnyToNumber(const std::any& arg, N& out) {
    if (auto* v = std::any_cast<int>(&arg)) return out = static_cast<N>(*v), true;
    if (auto* v = std::any_cast<float>(&arg)) return out = static_cast<N>(*v), true;
    if (auto* v = std::any_cast<double>(&arg)) return out = static_cast<N>(*v), true;
    if (auto* v = std::any_cast<long>(&arg)) return out = static_cast<N>(*v), true;
    if (auto* v = std::any_cast<unsigned>(&arg)) return out = static_cast<N>(*v), true;
    if (auto* v = std::any_cast<bool>(&arg)) return out = static_cast<N>(*v), true;
    return false;
}
}  // namespace detail

// Converts a call argument to the parameter type A; false when it cannot.
template <class A>
bool ConvertArg(const std::any& arg, std::decay_t<A>& out) {
    using T = std::decay_t<A>;
    if (auto* exact = std::any_cast<T>(&arg)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_arithmetic_v<T>) {
        return detail::AnyToNumber(arg, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* c = std::any_cast<const char*>(&arg)) return out = *c, true;
        return false;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
        Object* object = detail::AnyToObject(arg);
        if (!object) return !arg.has_value() ? (out = nullptr, true) : false;
        out = dynamic_cast<T>(object);
        return out != nullptr;
    } else {
        return false;
    }
}

}  // namespace engine
