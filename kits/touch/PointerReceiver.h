#pragma once
// A control that takes raw presses and releases from a TouchDispatcher (screen pixels, pointer
// id = finger id, or TouchDispatcher::kMousePointerId for the mouse).
#include "engine/math/Vector2.h"

namespace kits {

class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    virtual void PointerDown(engine::Vector2 position, int pointerId) = 0;
    virtual void PointerUp(engine::Vector2 position, int pointerId) = 0;
};

}  // namespace kits
