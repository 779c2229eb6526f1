#pragma once
// One finger on the screen as game code sees it in a frame.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0.0f; // seconds since this finger last changed
    int tapCount = 1;       // quick taps at one spot count up
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
