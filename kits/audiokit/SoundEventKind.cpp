/*
 * Keeps the list that maps event kind names to numbers and publishes it to the engine's
 * reflection, so that kinds can be given by name. Both the built-in registration and each
 * successful addition publish the whole list again.
 */
#include "kits/audiokit/SoundEventKind.h"

#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"

namespace kits {
namespace {

// A local static is built on first use, so the list is ready even when a kind is added during
// static initialization elsewhere.
std::vector<std::pair<std::string, int>>& Kinds() {
    static std::vector<std::pair<std::string, int>> kinds = {
        {"Start", 0},          {"Enable", 1},        {"Disable", 2},      {"Destroy", 3},
        {"TriggerEnter", 5},   {"TriggerExit", 6},   {"CollisionEnter", 8}, {"CollisionExit", 9},
        {"PointerEnter", 20},  {"PointerExit", 21},  {"PointerDown", 22}, {"PointerUp", 23},
        {"PointerClick", 24},  {"Drag", 25},         {"Drop", 26},        {"Custom", 40},
        {"UIShow", 47},        {"UIHide", 48},
    };
    return kinds;
}

void Publish() {
    engine::EnumTable table;
    // This copies the list, because the table is moved away below and later additions still need
    // the original.
    table.entries = Kinds();
    engine::RegisterEnumTable(typeid(SoundEventKind), std::move(table));
}

}  // namespace

void RegisterSoundEventKinds() { Publish(); }

bool AddSoundEventKind(int value, std::string name) {
    for (const auto& [known, v] : Kinds()) {
        // Either match is enough: adding 24 under a new name clashes with PointerClick, and so
        // does adding the name PointerClick under a free number. Adding the same pair twice fails
        // the second time.
        if (v == value || known == name) {
            engine::LogWarning("SoundEvent: kind '" + name + "' (" + std::to_string(value) + ") clashes with '" + known +
                               "' (" + std::to_string(v) + ")");
            return false;
        }
    }
    Kinds().emplace_back(std::move(name), value);
    Publish();
    return true;
}

std::string SoundEventKindName(SoundEventKind kind) {
    for (const auto& [name, v] : Kinds())
        if (v == static_cast<int>(kind)) return name;
    return std::to_string(static_cast<int>(kind));
}

}  // namespace kits
