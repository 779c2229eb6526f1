#pragma once
// The fuel gauge: percentage, fill and countdown every frame; a low-fuel warning (flag, sound)
// while free ride is driven with little fuel; and, when the tank runs dry under throttle, the
// fuel refill dialog a moment after the fuel timer says so.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class OiShowlPanel : public engine::Script {
public:
    engine::Ref<engine::Text> pesentText;
    engine::Ref<engine::Image> pesentImage;
    engine::Ref<engine::Text> remainText;
    engine::Ref<engine::GameObject> warningFlag;
    std::string warningSoundName;
    float oilWarningLimitMin = 5.0f;
    float vibrateIntervalTimeLimit = 2.0f;
    float soundTimeLImit = 3.3f;
    float lastVibrateTime = -1.0f;
    float lastSoundTime = -1.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnBuyOil();
    bool CheckWarningFlag();
    void ToggleWarning(bool flag);

    static void Describe(engine::TypeBuilder<OiShowlPanel>& t);
};
