#pragma once
// Small integer ids for C++ types, so per-frame type checks are array look-ups instead of
// dynamic_cast's name compares. A component learns its id once from its dynamic type; whether a
// component type is a given type (and where that part sits in the object) is asked of
// dynamic_cast once per pair of types, then remembered.
#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class TypeIds {
public:
    // The id of a type: dense, from 0, stable for the process.
    static int Of(std::type_index type);
    static int Of(const std::type_info& type) { return Of(std::type_index(type)); }
    template <class T>
    static int Of() {
        static const int id = Of(typeid(T));
        return id;
    }

    // What is known of "a `concrete` object is a `wanted`": the offset from the object's
    // Component address to its `wanted` part, kNotA, or kUnknown before the first ask.
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN + 1;
    static std::ptrdiff_t Relation(int concrete, int wanted) {
        if (static_cast<size_t>(concrete) >= table_.size()) return kUnknown;
        const auto& row = table_[concrete];
        return static_cast<size_t>(wanted) < row.size() ? row[wanted] : kUnknown;
    }
    static void Remember(int concrete, int wanted, std::ptrdiff_t relation);

private:
    // Components live on the main thread; only id assignment is guarded.
    static inline std::vector<std::vector<std::ptrdiff_t>> table_;
};

}  // namespace engine
