#pragma once
// Driver input set from code: an AI driver, a scripted sequence or a test sets the values and the
// controller reads them. A key set with PressKey reads as pressed at the next read only.
#include <string>
#include <utility>
#include <vector>

#include "kits/vehicle/VehicleInput.h"

namespace kits {

class FixedVehicleInput final : public VehicleInput {
public:
    void SetAxis(const std::string& name, float value) { Set(axes_, name, value); }
    void SetButton(const std::string& name, bool held) { Set(buttons_, name, held); }
    void PressKey(engine::KeyCode key);

    float GetAxis(std::string_view name) override;
    bool GetButton(std::string_view name) override;
    bool GetKeyDown(engine::KeyCode key) override;

private:
    // A handful of names, read every frame: a short list beats a tree.
    template <class T>
    using Values = std::vector<std::pair<std::string, T>>;
    template <class T>
    static void Set(Values<T>& values, const std::string& name, T value) {
        for (auto& [n, v] : values)
            if (n == name) {
                v = value;
                return;
            }
        values.emplace_back(name, value);
    }

    Values<float> axes_;
    Values<bool> buttons_;
    std::vector<engine::KeyCode> keys_;
};

}  // namespace kits
