#pragma once
// The screen the game draws to. Headless runs keep the default size; a window backend updates it.
namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation, Unknown };

// How the device is physically held (a phone's sensors; a desktop reports what a test sets).
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 96.0f;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // Which turns auto-rotation may make.
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;
    // The orientation the game last asked for; AutoRotation leaves the turning to the device.
    static inline ScreenOrientation requestedOrientation = ScreenOrientation::AutoRotation;
    static inline DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
    static inline bool fullScreen = false;
};

}  // namespace engine
