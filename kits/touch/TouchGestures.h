#pragma once
// Settings of the touch-gesture part of the kit.
namespace kits {

class TouchGestures {
public:
    // Whether gestures that start over UI elements are still reported.
    static void SetUICompatibility(bool on) { uiCompatibility_ = on; }
    static bool uiCompatibility() { return uiCompatibility_; }

private:
    static inline bool uiCompatibility_ = true;
};

}  // namespace kits
