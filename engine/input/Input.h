#pragma once
// Device input as game code reads it: keys, mouse, touches, accelerometer and named axes and
// buttons. Everything here is the state of the current frame, fed once per frame (at the start
// of the frame) by the current world's InputSystem from its backend.
//
// UI pointer handling: when touchCount() > 0 the touches are the pointers (ids = finger ids);
// otherwise the mouse is (id -1 for the left button). With simulateMouseWithTouches on, the
// first touch also drives mousePosition and mouse button 0.
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    // Held now / went down this frame / went up this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();      // any key or mouse button held
    static bool anyKeyDown();  // any key or mouse button went down this frame

    // Button 0 left, 1 right, 2 middle; other indices read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // screen pixels, origin bottom-left, z = 0
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // Out of range gives a default touch and a logged error.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector3 acceleration();  // in g; lying flat reads (0, 0, -1)

    // Named axes ("Horizontal", "Vertical", "Mouse X", "TX" ...): GetAxis is smoothed,
    // GetAxisRaw is -1, 0 or 1 for key axes. An unknown name reads 0 and is logged once.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
    // Whether the name is set up, for readers that fall back quietly (the touch registry).
    static bool HasAxis(std::string_view axisName);
    // Named buttons ("Jump", "Fire1", "Fire2", "Submit", "Cancel" ...).
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    static inline bool touchSupported = false;
    static inline bool multiTouchEnabled = true;  // off: only the first finger is reported
    static inline bool simulateMouseWithTouches = true;
};

}  // namespace engine
