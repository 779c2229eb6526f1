#pragma once
// The named axes and buttons: settings by name and the smoothed value of each entry, advanced
// once per frame from the keys and the mouse.
#include <bitset>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StringMap.h"
#include "engine/input/DeviceState.h"
#include "engine/input/InputAxisSettings.h"

namespace engine {

class InputAxes {
public:
    InputAxes();

    void SetAxes(std::vector<InputAxisSettings> axes);  // replaces the table, values start at 0
    void AddAxis(InputAxisSettings axis);
    const std::vector<InputAxisSettings>& axes() const { return settings_; }
    bool HasAxis(std::string_view name) const;

    struct FrameInput {
        const std::bitset<kKeyCodeCount>* keys = nullptr;
        const std::bitset<kKeyCodeCount>* previousKeys = nullptr;
        Vector2 mouseDelta;
        Vector2 scrollDelta;
        float deltaTime = 0.0f;
    };
    void Update(const FrameInput& in);

    // Unknown names read 0 / false and are logged once each. Overrides (scripted values) win.
    float Axis(std::string_view name, bool raw, const DeviceState& device);
    bool Button(std::string_view name, const DeviceState& device);
    bool ButtonDown(std::string_view name, const DeviceState& device);
    bool ButtonUp(std::string_view name, const DeviceState& device);

    // Keeps last frame's forced button states so forced presses have edges too.
    void RememberOverrides(const DeviceState& device) { previousOverrides_ = device.buttonOverrides; }

private:
    float RawValue(const InputAxisSettings& a, const FrameInput& in) const;
    bool Known(std::string_view name, const DeviceState& device, const char* what);
    const std::vector<size_t>* Entries(std::string_view name) const;
    template <class KeyTest>
    bool AnyButtonKey(std::string_view name, KeyTest test) const;

    void IndexNames();

    std::vector<InputAxisSettings> settings_;
    StringMap<std::vector<size_t>> byName_;  // indices into settings_, in table order
    std::vector<float> smoothed_;
    std::vector<float> raw_;
    std::map<std::string, bool, std::less<>> previousOverrides_;
    std::bitset<kKeyCodeCount> keys_;
    std::bitset<kKeyCodeCount> previousKeys_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace engine
