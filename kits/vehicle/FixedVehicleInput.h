#pragma once
// Driver input set from code: an AI driver, a scripted sequence or a test sets the values and the
// controller reads them. A key set with PressKey reads as pressed at the next read only.
#include <map>
#include <set>
#include <string>

#include "kits/vehicle/VehicleInput.h"

namespace kits {

class FixedVehicleInput final : public VehicleInput {
public:
    void SetAxis(const std::string& name, float value) { axes_[name] = value; }
    void SetButton(const std::string& name, bool held) { buttons_[name] = held; }
    void PressKey(engine::KeyCode key) { keys_.insert(key); }

    float GetAxis(std::string_view name) override;
    bool GetButton(std::string_view name) override;
    bool GetKeyDown(engine::KeyCode key) override;

private:
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, bool, std::less<>> buttons_;
    std::set<engine::KeyCode> keys_;
};

}  // namespace kits
