/*
 * Builds the default axis table from three small factories that each fill one kind of entry and
 * leave the other fields at the defaults of InputAxisSettings. DefaultInputAxes lists them in
 * table order and returns the table by value, so a caller may change its copy freely.
 */
#include "engine/input/InputAxisSettings.h"

namespace engine {
namespace {

InputAxisSettings KeyAxis(std::string name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos) {
    InputAxisSettings a;
    a.name = std::move(name);
    a.negativeButton = neg;
    a.positiveButton = pos;
    a.altNegativeButton = altNeg;
    a.altPositiveButton = altPos;
    return a;
}

// Buttons react at once: huge gravity and sensitivity make the smoothed value a step.
InputAxisSettings Button(std::string name, KeyCode key, KeyCode alt = KeyCode::None) {
    // Both negative keys stay None, so a button entry has no key that pulls its value below 0.
    InputAxisSettings a = KeyAxis(std::move(name), KeyCode::None, key, KeyCode::None, alt);
    a.gravity = 1000.0f;
    a.sensitivity = 1000.0f;
    a.snap = false;
    return a;
}

// The source picks the movement that drives the entry, so all four keys stay None.
InputAxisSettings MouseAxis(std::string name, InputAxisSource source) {
    InputAxisSettings a;
    a.name = std::move(name);
    a.source = source;
    a.sensitivity = 0.1f;
    a.gravity = 0.0f;
    a.dead = 0.0f;
    a.snap = false;
    return a;
}

// The source stays Keys while every key stays None: the name exists in the table, but nothing held
// can move it.
InputAxisSettings FedAxis(std::string name) {
    InputAxisSettings a;
    a.name = std::move(name);
    return a;
}

}  // namespace

std::vector<InputAxisSettings> DefaultInputAxes() {
    using K = KeyCode;
    // Space stands under both Jump and Submit, so one press drives both entries.
    return {
        KeyAxis("Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D),
        KeyAxis("Vertical", K::DownArrow, K::UpArrow, K::S, K::W),
        Button("Fire1", K::LeftControl, K::Mouse0),
        Button("Fire2", K::LeftAlt, K::Mouse1),
        Button("Fire3", K::LeftShift, K::Mouse2),
        Button("Jump", K::Space),
        MouseAxis("Mouse X", InputAxisSource::MouseX),
        MouseAxis("Mouse Y", InputAxisSource::MouseY),
        MouseAxis("Mouse ScrollWheel", InputAxisSource::ScrollWheel),
        Button("Submit", K::Return, K::Space),
        Button("Cancel", K::Escape),
        FedAxis("LeftVertical"),
        FedAxis("LeftHorizontal"),
        FedAxis("TX"),
        FedAxis("TY"),
    };
}

}  // namespace engine
