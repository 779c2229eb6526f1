#pragma once
// The simple virtual-input registry of the standard input package: axes and buttons by name that
// on-screen controls and older components write and read. It holds only what code puts in it;
// device input is not mixed in. Reading or writing a name that is not there yet creates it.
#include <string>
#include <string_view>

namespace engine {

class VirtualInput {
public:
    static void SetAxis(std::string_view name, float value);
    static void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
    static void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
    static void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static bool AxisExists(std::string_view name);
    static void UnregisterAxis(std::string_view name);

    // A press or release is reported by GetButtonDown / GetButtonUp during the frame after the
    // one it happened in: presses come from UI events that may run after a reader, and this way
    // every reader that looks once per frame sees the edge exactly once.
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool ButtonExists(std::string_view name);
    static void UnregisterButton(std::string_view name);
};

}  // namespace engine
