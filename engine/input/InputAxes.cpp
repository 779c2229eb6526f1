/*
 * Turns key, mouse and scroll input into named axis and button values. Update runs first in a
 * frame: it stores the keys and computes a raw and a smoothed value per entry, which the queries
 * then read. settings_, smoothed_ and raw_ run in parallel by index, and byName_ maps a name to
 * all its indices, so whatever changes one must change the rest. Overrides are not stored by
 * Update; queries look them up in the device state passed in.
 */
#include "engine/input/InputAxes.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool Held(const std::bitset<kKeyCodeCount>& keys, KeyCode k) {
    // None marks an unbound slot and never counts as held, whatever the bitset contains.
    return k != KeyCode::None && keys.test(static_cast<size_t>(k));
}

}  // namespace

InputAxes::InputAxes() { SetAxes(DefaultInputAxes()); }

void InputAxes::SetAxes(std::vector<InputAxisSettings> axes) {
    // The new list goes in first because the arrays below take their size from it. Smoothing
    // restarts at 0, and the index is rebuilt since the old positions no longer apply.
    settings_ = std::move(axes);
    smoothed_.assign(settings_.size(), 0.0f);
    raw_.assign(settings_.size(), 0.0f);
    IndexNames();
}

void InputAxes::IndexNames() {
    byName_.clear();
    for (size_t i = 0; i < settings_.size(); ++i) byName_[settings_[i].name].push_back(i);
}

const std::vector<size_t>* InputAxes::Entries(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

void InputAxes::AddAxis(InputAxisSettings axis) {
    // This must come before the push and the move: size() is still the index the new entry will
    // get, and the name is still in axis.
    byName_[axis.name].push_back(settings_.size());
    settings_.push_back(std::move(axis));
    smoothed_.push_back(0.0f);
    raw_.push_back(0.0f);
}

bool InputAxes::HasAxis(std::string_view name) const { return Entries(name) != nullptr; }

float InputAxes::RawValue(const InputAxisSettings& a, const FrameInput& in) const {
    switch (a.source) {
        // Mouse movement is already a distance per frame, so it is not scaled by deltaTime.
        case InputAxisSource::MouseX: return in.mouseDelta.x * a.sensitivity;
        case InputAxisSource::MouseY: return in.mouseDelta.y * a.sensitivity;
        case InputAxisSource::ScrollWheel: return in.scrollDelta.y * a.sensitivity;
        case InputAxisSource::Keys: break;
    }
    float v = 0.0f;
    // Two positive keys together still give 1, and a positive with a negative key cancels to 0.
    if (Held(*in.keys, a.positiveButton) || Held(*in.keys, a.altPositiveButton)) v += 1.0f;
    if (Held(*in.keys, a.negativeButton) || Held(*in.keys, a.altNegativeButton)) v -= 1.0f;
    return v;
}

void InputAxes::Update(const FrameInput& in) {
    keys_ = *in.keys;
    previousKeys_ = *in.previousKeys;
    for (size_t i = 0; i < settings_.size(); ++i) {
        const InputAxisSettings& a = settings_[i];
        float target = RawValue(a, in);
        float value = smoothed_[i];
        if (a.source != InputAxisSource::Keys) {
            value = target;  // mouse movement has no inertia
        } else if (target != 0.0f) {
            // With snap, reversing starts from 0. At value 0.6, target -1 and a step of 0.3, the
            // result is -0.3; without snap it would be 0.3.
            if (a.snap && value * target < 0.0f) value = 0.0f;
            value = Mathf::MoveTowards(value, target, a.sensitivity * in.deltaTime);
        } else {
            // With no key held the value falls back to 0 at the gravity rate, separate from the
            // sensitivity used for rising.
            value = Mathf::MoveTowards(value, 0.0f, a.gravity * in.deltaTime);
        }
        smoothed_[i] = value;
        raw_[i] = target;
    }
}

bool InputAxes::Known(std::string_view name, const DeviceState& device, const char* what) {
    if (HasAxis(name) || device.axisOverrides.count(name) || device.buttonOverrides.count(name)) return true;
    // insert() reports true only for a new name, so each name is logged once, even if it is asked
    // for first as an axis and later as a button.
    if (reportedUnknown_.insert(std::string(name)).second)
        LogError(std::string("Input ") + what + " '" + std::string(name) + "' is not set up");
    return false;
}

float InputAxes::Axis(std::string_view name, bool raw, const DeviceState& device) {
    // An override is returned as it stands, without dead zone or inversion.
    if (auto it = device.axisOverrides.find(name); it != device.axisOverrides.end()) return it->second;
    if (!Known(name, device, "axis")) return 0.0f;
    // Entries sharing a name: the one furthest from 0 wins (keyboard beside a pad).
    float best = 0.0f;
    const std::vector<size_t>* entries = Entries(name);
    // A name known only through a button override has no entries and reads 0 as an axis.
    if (!entries) return best;
    for (size_t i : *entries) {
        const InputAxisSettings& a = settings_[i];
        float v = raw ? raw_[i] : smoothed_[i];
        // The dead zone applies to the smoothed value only; raw readings skip it.
        if (!raw && std::fabs(v) < a.dead) v = 0.0f;
        if (a.invert) v = -v;
        // Signs are ignored when comparing, so -0.8 beats 0.5. On a tie the earlier entry stays.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Only the two positive keys of an entry act as button keys; the negative ones matter to axes
// alone.
template <class KeyTest>
bool InputAxes::AnyButtonKey(std::string_view name, KeyTest test) const {
    const std::vector<size_t>* entries = Entries(name);
    if (!entries) return false;
    for (size_t i : *entries)
        if (test(settings_[i].positiveButton) || test(settings_[i].altPositiveButton)) return true;
    return false;
}

bool InputAxes::Button(std::string_view name, const DeviceState& device) {
    if (auto it = device.buttonOverrides.find(name); it != device.buttonOverrides.end() && it->second) return true;
    if (!Known(name, device, "button")) return false;
    return AnyButtonKey(name, [&](KeyCode k) { return Held(keys_, k); });
}

bool InputAxes::ButtonDown(std::string_view name, const DeviceState& device) {
    auto now = device.buttonOverrides.find(name);
    auto before = previousOverrides_.find(name);
    bool forcedNow = now != device.buttonOverrides.end() && now->second;
    bool forcedBefore = before != previousOverrides_.end() && before->second;
    // A forced press counts as going down only if previousOverrides_ does not already hold it as
    // true.
    if (forcedNow && !forcedBefore) return true;
    if (!Known(name, device, "button")) return false;
    // Down means held in this Update's keys but not in the previous ones, so a key kept down
    // reports it for one frame.
    return AnyButtonKey(name, [&](KeyCode k) { return Held(keys_, k) && !Held(previousKeys_, k); });
}

bool InputAxes::ButtonUp(std::string_view name, const DeviceState& device) {
    auto now = device.buttonOverrides.find(name);
    auto before = previousOverrides_.find(name);
    bool forcedNow = now != device.buttonOverrides.end() && now->second;
    bool forcedBefore = before != previousOverrides_.end() && before->second;
    // The mirror of ButtonDown: a forced release needs the override to have been true before and
    // to be false or absent now.
    if (forcedBefore && !forcedNow) return true;
    if (!Known(name, device, "button")) return false;
    return AnyButtonKey(name, [&](KeyCode k) { return !Held(keys_, k) && Held(previousKeys_, k); });
}

}  // namespace engine
