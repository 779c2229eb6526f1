#pragma once
// The HUD's task message bar: messages queue up and slide in one at a time, stay `keepTime`
// seconds and slide out before the next comes. It runs on game time, so a message waits while the
// game is paused rather than flashing by unseen.
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "levels/rule/MissionInfoData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MissionInfoUI : public engine::Script {
public:
    static constexpr float kSlideSeconds = 0.5f;

    float keepTime = 2.0f;
    std::deque<MissionInfoData> infoList;
    bool isCanUse = true;  // no message on screen
    engine::Vector2 showPosition;
    engine::Vector2 hidePosition;
    engine::Ref<engine::Image> SuccessImage;
    engine::Ref<engine::Image> FailImage;
    engine::Ref<engine::Text> infoText;

    void ShowInfo(const std::string& text, bool isSuccess);
    void HideBar();
    // Take the bar's present place as its shown or hidden place (laying out the HUD).
    void SetShowPosition();
    void SetHidePosition();

    void Awake() override;

    static void Describe(engine::TypeBuilder<MissionInfoUI>& t);

private:
    void ShowNext();
};
