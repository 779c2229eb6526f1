/*
 * Converts keys to and from their written names, and mouse button indexes to keys. Both name
 * lookups use one table indexed by enum value, so a new KeyCode needs its name at the same place.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Lower-case names in enum order; index = KeyCode value.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "return", "escape", "backspace", "tab",
    "up", "down", "left", "right",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt",
    "mouse 0", "mouse 1", "mouse 2",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

}  // namespace

KeyCode MouseButtonKey(int button) {
    if (button < 0 || button > 2) return KeyCode::None;
    // Needs Mouse0 to Mouse2 to be consecutive: button 2 gives Mouse0 + 2, which is Mouse2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values, hence the unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (kNames[i] == lower) return static_cast<KeyCode>(i);
    // "none" is in the table and gives KeyCode::None, so only unlisted names get here.
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    // Values outside the table, Count included, read "none".
    return i >= 0 && i < kKeyCodeCount ? kNames[i] : kNames[0];
}

}  // namespace engine
