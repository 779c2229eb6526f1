#pragma once
// An id or target key a tween can be found by: a number, a text, or an object's address.
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Object;
}

namespace kits {

class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : value_(static_cast<long long>(id)) {}
    TweenId(long long id) : value_(id) {}
    TweenId(std::string id) : value_(std::move(id)) {}
    TweenId(std::string_view id) : value_(std::string(id)) {}
    TweenId(const char* id) : value_(std::string(id)) {}
    TweenId(const void* address) : value_(address) {}
    // Objects are keyed by their engine-object address, whatever class the pointer is.
    TweenId(const engine::Object* object) : value_(static_cast<const void*>(object)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    // The address when this key is an object, else null.
    const void* address() const {
        auto* p = std::get_if<const void*>(&value_);
        return p ? *p : nullptr;
    }
    friend bool operator==(const TweenId& a, const TweenId& b) { return a.value_ == b.value_; }

private:
    std::variant<std::monostate, long long, std::string, const void*> value_;
};

}  // namespace kits
