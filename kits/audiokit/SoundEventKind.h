#pragma once
// The object events a SoundEvent can answer with a sound. Values are fixed (templates may store
// them as numbers). The game adds its own kinds with AddSoundEventKind so templates can name them.
#include <string>
#include <string_view>

namespace kits {

enum class SoundEventKind : int {
    Start = 0,
    Enable = 1,
    Disable = 2,
    Destroy = 3,
    TriggerEnter = 5,
    TriggerExit = 6,
    CollisionEnter = 8,
    CollisionExit = 9,
    PointerEnter = 20,
    PointerExit = 21,
    PointerDown = 22,
    PointerUp = 23,
    PointerClick = 24,
    Drag = 25,
    Drop = 26,
    Custom = 40,  // fired by name from events and animations (PlaySoundEvent)
    UIShow = 47,  // a UI element's show animation begins ("OMBRAUIShow")
    UIHide = 48,  // its hide animation begins ("OMBRAUIHide")
};

// Registers the names above for templates; safe to call more than once.
void RegisterSoundEventKinds();
// Adds a game-defined kind; false (and a warning) when the value or the name is taken.
bool AddSoundEventKind(int value, std::string name);
// The kind's name, or its number as text when it has none.
std::string SoundEventKindName(SoundEventKind kind);

}  // namespace kits
