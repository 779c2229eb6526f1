#pragma once
// A persisted scalar field of a game-data record (integer, real, flag, text or colour). Reading
// gives the value in memory; assigning writes through to stored settings at once, and only when
// the value changed (reals compared exactly, colours with the engine's colour equality).
#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>

#include "core/records/RecordFieldBase.h"
#include "engine/math/Color.h"

template <class T>
class RecordField final : public RecordFieldBase {
public:
    RecordField(GameDataRecord* owner, const char* name) : RecordFieldBase(owner, name) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    RecordField& operator=(const T& value) {
        Set(value);
        return *this;
    }
    // Member templates, so an explicit instantiation of a text field never instantiates them (clang
    // 14 instantiates constrained plain members there).
    template <typename U = T>
        requires std::is_arithmetic_v<U>
    RecordField& operator+=(const T& delta) {
        Set(Sum(value_, delta));
        return *this;
    }
    template <typename U = T>
        requires std::is_arithmetic_v<U>
    RecordField& operator-=(const T& delta) {
        Set(Difference(value_, delta));
        return *this;
    }
    void Set(const T& value);

    friend bool operator==(const RecordField& field, const T& value) { return field.value_ == value; }
    friend bool operator==(const RecordField& a, const RecordField& b) { return a.value_ == b.value_; }
    friend std::ostream& operator<<(std::ostream& out, const RecordField& field)
        requires requires(std::ostream& o, const T& v) { o << v; }
    {
        return out << field.value_;
    }

    void ReadShipped(const engine::Json& value) override;
    void ReadStored(const std::string& storedKey) override;

private:
    // Whole numbers stop at their limits instead of overflowing (a stored value may be anything,
    // found by fuzzing the stored values: money at the largest int plus a reward).
    // Subtraction has its own path: negating the smallest int to add it would overflow too.
    template <typename U = T>
    static U Sum(const U& a, const U& b) {
        if constexpr (std::is_integral_v<U>) {
            return Clamped<U>(static_cast<long long>(a) + static_cast<long long>(b));
        } else {
            return a + b;
        }
    }
    template <typename U = T>
    static U Difference(const U& a, const U& b) {
        if constexpr (std::is_integral_v<U>) {
            return Clamped<U>(static_cast<long long>(a) - static_cast<long long>(b));
        } else {
            return a - b;
        }
    }
    template <typename U = T>
    static U Clamped(long long wide) {
        return static_cast<U>(std::clamp<long long>(wide, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    }

    T value_{};
};

extern template class RecordField<int>;
extern template class RecordField<float>;
extern template class RecordField<bool>;
extern template class RecordField<std::string>;
extern template class RecordField<engine::Color>;
