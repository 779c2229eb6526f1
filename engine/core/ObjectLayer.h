#pragma once
// A game object's layer (0-31), read and assigned like an int. Every change bumps one counter
// for all objects, so a cache that depends on layers (the physics queries answer from what they
// saw at the last change) can tell at a glance whether any layer moved since it looked.
namespace engine {

class ObjectLayer {
public:
    constexpr ObjectLayer(int layer = 0) : value_(layer) {}
    ObjectLayer(const ObjectLayer&) = default;
    ObjectLayer& operator=(int layer) {
        if (layer != value_) {
            value_ = layer;
            ++version_;
        }
        return *this;
    }
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value_; }
    constexpr operator int() const { return value_; }
    constexpr int value() const { return value_; }

    // Grows with every change of any object's layer.
    static unsigned long long Version() { return version_; }

private:
    int value_;
    static inline unsigned long long version_ = 0;
};

}  // namespace engine
