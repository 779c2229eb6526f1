/*
 * Registers the names of the key and touch-phase enums for reflection. Key names come from an
 * array in enum order, while the phases are listed as explicit pairs.
 */
#include "engine/input/RegisterInputTypes.h"

#include <array>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Member names in enum order, as templates write key fields.
constexpr std::array<const char*, kKeyCodeCount> kKeyMemberNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I",
    "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2",
    "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Space", "Return", "Escape",
    "Backspace", "Tab", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt", "Mouse0", "Mouse1", "Mouse2", "F1", "F2", "F3", "F4", "F5", "F6",
    "F7", "F8", "F9", "F10", "F11", "F12",
};

}  // namespace

void RegisterInputTypes(TypeRegistry&) {
    // Components may keep a key or a touch phase in their fields.
    EnumTable keys;
    // The index doubles as the enum value: entry 27 pairs "Alpha0" with KeyCode::Alpha0. A key
    // inserted in the middle of the enum needs its name at the same index, or every later name
    // shifts by one.
    for (int i = 0; i < kKeyCodeCount; ++i) keys.entries.emplace_back(kKeyMemberNames[i], i);
    RegisterEnumTable(typeid(KeyCode), std::move(keys));
    // Names and values stand side by side here, so reordering TouchPhase cannot mismatch them.
    RegisterEnum<TouchPhase>({{"Began", TouchPhase::Began},
                              {"Moved", TouchPhase::Moved},
                              {"Stationary", TouchPhase::Stationary},
                              {"Ended", TouchPhase::Ended},
                              {"Canceled", TouchPhase::Canceled}});
}

}  // namespace engine
