#pragma once
// The gallery's demo page: buttons for each way of capturing and for clearing the pictures, and
// a clock with milliseconds so the saved pictures show when they were taken.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

class MobileScreenshotDemo : public engine::Script {
public:
    engine::Ref<engine::Button> screenshotSingleCameraButton;
    engine::Ref<engine::Button> screenshotCameraListButton;
    engine::Ref<engine::Button> screenshotUIButton;
    std::vector<engine::Ref<engine::Camera>> cameraList;
    engine::Ref<engine::Text> timeText;

    void GetScreenshot();
    void GetScreenshotWithSingleCamera(int index);
    void GetScreenshotWithCameraList();
    void ClearAllScreenshots();

    // The clock, and the back key leaves the demo.
    void Update() override;

    static void Describe(engine::TypeBuilder<MobileScreenshotDemo>& t);

private:
    std::vector<engine::Camera*> Cameras() const;
};
