#include "services/promotion/screen/PromotCanvasOrientation.h"

#include <algorithm>

#include "core/helpers/FloatText.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/ui/CanvasScaler.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

using engine::ScreenOrientation;

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

// The classification from a window's size, for runs with no screen orientation of their own.
ScreenOrientation FromWindow() {
    return engine::Screen::width > engine::Screen::height ? ScreenOrientation::LandscapeLeft
                                                          : ScreenOrientation::Portrait;
}

}  // namespace

const char* EnumName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
        case ScreenOrientation::Unknown:
            break;
    }
    return "Unknown";
}

ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation target) {
    if (target == ScreenOrientation::LandscapeRight) return ScreenOrientation::LandscapeLeft;
    if (target == ScreenOrientation::PortraitUpsideDown) return ScreenOrientation::Portrait;
    return target;
}

bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation target) const {
    if (IsLandscape(target) && !autorotateToLandscapeLeft && !autorotateToLandscapeRight) return false;
    if (IsPortrait(target) && !autorotateToPortrait && !autorotateToPortraitUpsideDown) return false;
    return orientation == ScreenOrientation::AutoRotation ||
           ClampScreenOrientationType(target) == ClampScreenOrientationType(orientation);
}

std::string ScreenOrientationConfig::ToString() const {
    return tempName + " Config " + EnumName(orientation) + ":" + BoolText(autorotateToLandscapeLeft) + "," +
           BoolText(autorotateToLandscapeRight) + "," + BoolText(autorotateToPortrait) + "," +
           BoolText(autorotateToPortraitUpsideDown);
}

ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    if (engine::Application::isEditor()) return FromWindow();
    return IsLandscape(engine::Screen::orientation) ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

ScreenOrientation PromotCanvasOrientation::deviceOrientation() {
    if (engine::Application::isEditor()) return FromWindow();
    switch (engine::Screen::deviceOrientation) {
        case engine::DeviceOrientation::LandscapeRight:
            return ScreenOrientation::LandscapeRight;
        case engine::DeviceOrientation::PortraitUpsideDown:
            return ScreenOrientation::PortraitUpsideDown;
        default:
            return engine::Screen::orientation;
    }
}

engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    if (!scalerSearched_) {
        scalerSearched_ = true;
        for (engine::Transform* t = transform(); t && !scaler_; t = t->parent())
            scaler_ = t->gameObject()->GetComponent<engine::CanvasScaler>();
    }
    return scaler_.get();
}

ScreenOrientation PromotCanvasOrientation::canvasOrientation() {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    if (!scaler) return ScreenOrientation::Unknown;
    return scaler->referenceResolution.x < scaler->referenceResolution.y ? ScreenOrientation::Portrait
                                                                         : ScreenOrientation::LandscapeLeft;
}

void PromotCanvasOrientation::DebugLog(const std::string& text) const {
    if (showDebugLog) PromotDebug::Log(text, this);
}

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    inChangeCanvasOrientation = false;
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    DebugLog(std::string(" detect : ") + BoolText(detectCanvasOrientation) +
             ", delay : " + FloatText::Format(detectCanvasOrientationDelay));
    SetDeviceToScreenOrientation(targetScreenOrientation);
}

void PromotCanvasOrientation::OnDisable() {
    SetDeviceToScreenOrientation(oldScreenOrientation);
}

void PromotCanvasOrientation::Update() {
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0.0f) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        const char* canvas = rootCanvasScaler() ? EnumName(canvasOrientation()) : " null Canvas";
        DebugLog(std::string(" target : ") + EnumName(screenOrientation()) + ", Canvas : " + canvas +
                 ", Device : " + EnumName(deviceOrientation()) +
                 ", Delay Left" + FloatText::Format(detectCanvasOrientationLeft) +
                 ", inchangeing " + BoolText(inChangeCanvasOrientation));
    }
    if (detectCanvasOrientationLeft >= 0.0f) detectCanvasOrientationLeft -= engine::Time::unscaledDeltaTime;
    if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty()))
        SetScreenStateItems();
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (!rootCanvasScaler()) return;
    const ScreenOrientation target = screenOrientation();
    if (target != canvasOrientation()) {
        SetCanvasToOrientation(target);
        return;
    }
    DebugLog(std::string("CheckCanvasOrientation target : ") + EnumName(target) +
             ", Canvas : " + EnumName(canvasOrientation()) + ", Device : " + EnumName(deviceOrientation()) +
             ", Delay Left" + FloatText::Format(detectCanvasOrientationLeft) + ", inchangeing " +
             BoolText(inChangeCanvasOrientation) + ", Time: " + FloatText::Format(engine::Time::unscaledTime) + " ");
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
    DebugLog(std::string(" target : ") + EnumName(target) + ", Canvas : " + EnumName(canvasOrientation()) +
             ", Device : " + EnumName(deviceOrientation()));
    StartCoroutine(SetCanvasOrientation(target));
}

engine::Routine PromotCanvasOrientation::SetCanvasOrientation(ScreenOrientation target) {
    inChangeCanvasOrientation = true;
    target = ScreenOrientationConfig::ClampScreenOrientationType(target);
    if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
        const engine::Vector2 r = scaler->referenceResolution;
        const float small = std::min(r.x, r.y);
        const float large = std::max(r.x, r.y);
        scaler->referenceResolution =
            target == ScreenOrientation::Portrait ? engine::Vector2(small, large) : engine::Vector2(large, small);
    }
    SetScreenStateItems(target);
    co_await engine::WaitForEndOfFrame{};
    TriggerOrientationChangeEvent();
    co_await engine::WaitForEndOfFrame{};
    inChangeCanvasOrientation = false;
    DebugLog(std::string(" End SetCanvasOrientation : ") + EnumName(target));
}

void PromotCanvasOrientation::SetScreenStateItems() {
    SetScreenStateItems(rootCanvasScaler() ? canvasOrientation() : screenOrientation());
}

void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation state) {
    const ScreenOrientation clamped = ScreenOrientationConfig::ClampScreenOrientationType(state);
    PromotDetailFillItem::SetActive(portraitStateItems, clamped == ScreenOrientation::Portrait);
    PromotDetailFillItem::SetActive(landscapeStateItems, clamped == ScreenOrientation::LandscapeLeft);
}

void PromotCanvasOrientation::ApplyScreenOrientation(ScreenOrientation orientation) {
    engine::Screen::requestedOrientation = orientation;
    // Auto-rotation hands the turning back to the device; the screen stays as it stands.
    if (orientation != ScreenOrientation::AutoRotation) engine::Screen::orientation = orientation;
}

void PromotCanvasOrientation::SetDeviceToScreenOrientation(const ScreenOrientationConfig& config) {
    if (!setDeviceOrientation || !rootCanvasScaler()) return;
    if (config.orientation == ScreenOrientation::Unknown) return;
    DebugLog(config.ToString());
    if (ScreenOrientationConfig::ClampScreenOrientationType(config.orientation) != screenOrientation())
        ApplyScreenOrientation(config.orientation);
    engine::Screen::autorotateToLandscapeLeft = config.autorotateToLandscapeLeft;
    engine::Screen::autorotateToLandscapeRight = config.autorotateToLandscapeRight;
    engine::Screen::autorotateToPortrait = config.autorotateToPortrait;
    engine::Screen::autorotateToPortraitUpsideDown = config.autorotateToPortraitUpsideDown;
    const ScreenOrientation now = screenOrientation();
    if (config.orientation != ScreenOrientation::AutoRotation || config.IsAvailableOrientation(now)) return;
    ScreenOrientation turned;
    if (IsLandscape(now)) {
        turned = config.autorotateToPortraitUpsideDown &&
                         engine::Screen::deviceOrientation == engine::DeviceOrientation::PortraitUpsideDown
                     ? ScreenOrientation::PortraitUpsideDown
                     : ScreenOrientation::Portrait;
    } else {
        turned = config.autorotateToLandscapeRight &&
                         engine::Screen::deviceOrientation == engine::DeviceOrientation::LandscapeRight
                     ? ScreenOrientation::LandscapeRight
                     : ScreenOrientation::LandscapeLeft;
    }
    ApplyScreenOrientation(turned);
    ApplyScreenOrientation(ScreenOrientation::AutoRotation);
}

void ScreenOrientationConfig::Describe(engine::TypeBuilder<ScreenOrientationConfig>& t) {
    t.Field("tempName", &ScreenOrientationConfig::tempName);
    t.Field("orientation", &ScreenOrientationConfig::orientation);
    t.Field("autorotateToPortrait", &ScreenOrientationConfig::autorotateToPortrait);
    t.Field("autorotateToPortraitUpsideDown", &ScreenOrientationConfig::autorotateToPortraitUpsideDown);
    t.Field("autorotateToLandscapeRight", &ScreenOrientationConfig::autorotateToLandscapeRight);
    t.Field("autorotateToLandscapeLeft", &ScreenOrientationConfig::autorotateToLandscapeLeft);
}

void PromotCanvasOrientation::Describe(engine::TypeBuilder<PromotCanvasOrientation>& t) {
    t.Base<engine::Script>();
    t.Field("showDebugLog", &PromotCanvasOrientation::showDebugLog);
    t.Field("_canvasOrientationChangeEvent", &PromotCanvasOrientation::_canvasOrientationChangeEvent);
    t.Field("portraitStateItems", &PromotCanvasOrientation::portraitStateItems);
    t.Field("landscapeStateItems", &PromotCanvasOrientation::landscapeStateItems);
    t.Field("detectCanvasOrientation", &PromotCanvasOrientation::detectCanvasOrientation);
    t.Field("detectCanvasOrientationDelay", &PromotCanvasOrientation::detectCanvasOrientationDelay);
    t.Field("setDeviceOrientation", &PromotCanvasOrientation::setDeviceOrientation);
    t.Field("oldScreenOrientation", &PromotCanvasOrientation::oldScreenOrientation);
    t.Field("targetScreenOrientation", &PromotCanvasOrientation::targetScreenOrientation);
    t.Method("ChangeDeviceToTargetScreenOrientation", &PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation);
    t.Method("ChangeDeviceBackToScreenOrientation", &PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation);
    t.Method("TriggerOrientationChangeEvent", &PromotCanvasOrientation::TriggerOrientationChangeEvent);
}

}  // namespace PromotSystem
