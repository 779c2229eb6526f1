#pragma once
// Keys and mouse buttons the game and the tools can ask about.
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
    Mouse0, Mouse1, Mouse2,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key of a mouse button index 0..2 (KeyCode::None for any other index).
KeyCode MouseButtonKey(int button);

// Names as written in axis settings and autoplay scripts: "a", "space", "left shift", "up",
// "mouse 0", "f1", "0" ... (case-insensitive). Unknown names give nothing.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
