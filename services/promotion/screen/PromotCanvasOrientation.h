#pragma once
// Keeps a promotion canvas in the screen's orientation: the reference resolution of the canvas
// scaler above it turns with the screen (width and height swapped, once per turn), portrait and
// landscape object sets switch, and an event tells the screen's listeners after each turn. It can
// also set the device's orientation rules while enabled and restore others when disabled.
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class CanvasScaler;
}

namespace PromotSystem {

struct ScreenOrientationConfig {
    std::string tempName;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;

    bool IsAvailableOrientation(engine::ScreenOrientation targetOrientation) const;
    // Landscape right counts as landscape left, upside down as portrait.
    static engine::ScreenOrientation ClampScreenOrientationType(engine::ScreenOrientation target);
    std::string ToString() const;
    static void Describe(engine::TypeBuilder<ScreenOrientationConfig>& t);
};

const char* EnumName(engine::ScreenOrientation orientation);

class PromotCanvasOrientation : public engine::Script {
public:
    bool showDebugLog = false;
    engine::Event _canvasOrientationChangeEvent;
    std::vector<engine::Ref<engine::GameObject>> portraitStateItems;
    std::vector<engine::Ref<engine::GameObject>> landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1.0f;
    float detectCanvasOrientationLeft = 0.5f;
    bool setDeviceOrientation = false;
    ScreenOrientationConfig oldScreenOrientation;
    ScreenOrientationConfig targetScreenOrientation;

    // Portrait or landscape left, as the screen stands.
    static engine::ScreenOrientation screenOrientation();
    static engine::ScreenOrientation deviceOrientation();
    engine::ScreenOrientation canvasOrientation();
    engine::CanvasScaler* rootCanvasScaler();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CheckCanvasOrientation();
    void SetCanvasToOrientation(engine::ScreenOrientation target);
    engine::Routine SetCanvasOrientation(engine::ScreenOrientation target);
    void SetScreenStateItems();
    void SetScreenStateItems(engine::ScreenOrientation state);
    void SetDeviceToScreenOrientation(const ScreenOrientationConfig& config);
    void ChangeDeviceToTargetScreenOrientation() { SetDeviceToScreenOrientation(targetScreenOrientation); }
    void ChangeDeviceBackToScreenOrientation() { SetDeviceToScreenOrientation(oldScreenOrientation); }
    void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Invoke(); }

    static void Describe(engine::TypeBuilder<PromotCanvasOrientation>& t);

private:
    void DebugLog(const std::string& text) const;
    static void ApplyScreenOrientation(engine::ScreenOrientation orientation);
    engine::Ref<engine::CanvasScaler> scaler_;
    bool scalerSearched_ = false;
};

}  // namespace PromotSystem
