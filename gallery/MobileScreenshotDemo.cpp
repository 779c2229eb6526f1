/*
 * Passes the demo page's buttons on to the screenshot manager and redraws a clock each frame.
 * Every capture also hands over the button that started it, which the manager disables while the
 * capture is in process. The screen capture ends later in a coroutine, while the camera captures
 * are done when the call returns; the records they return are not used here.
 */
#include "gallery/MobileScreenshotDemo.h"

#include <chrono>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "gallery/MobileScreenshotManager.h"

void MobileScreenshotDemo::GetScreenshot() {
    // No callback is needed, since the demo does nothing with the finished record.
    MobileScreenshotManager::Instance()->GetScreenshot(screenshotUIButton.get(), nullptr);
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
    // An index outside the list is no camera: the manager then captures nothing.
    engine::Camera* camera =
        index >= 0 && index < static_cast<int>(cameraList.size()) ? cameraList[index].get() : nullptr;
    MobileScreenshotManager::Instance()->GetScreenshot(camera, screenshotSingleCameraButton.get());
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
    MobileScreenshotManager::Instance()->GetScreenshot(Cameras(), screenshotCameraListButton.get());
}

void MobileScreenshotDemo::ClearAllScreenshots() {
    MobileScreenshotManager::Instance()->ClearAllScreenshots();
}

// Leaves out list entries whose camera is unset or gone, so the manager gets no null pointers. The
// order of the list is kept; the result may be empty.
std::vector<engine::Camera*> MobileScreenshotDemo::Cameras() const {
    std::vector<engine::Camera*> cameras;
    for (const engine::Ref<engine::Camera>& camera : cameraList)
        if (camera) cameras.push_back(camera.get());
    return cameras;
}

void MobileScreenshotDemo::Update() {
    if (engine::Text* text = timeText.get()) {
        const engine::LocalDateTime now = engine::WallClock::Now();
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        // The remainder by 1000 is the part within the current second: 61234 ms since the epoch
        // gives 234, shown padded to three digits.
        const int millis =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d  %03d", now.hour, now.minute, now.second,
                      millis);
        text->text = buffer;
    }
    // Reacts to the release of the key, so holding it down does not quit.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) engine::Application::Quit();
}

void MobileScreenshotDemo::Describe(engine::TypeBuilder<MobileScreenshotDemo>& t) {
    t.Base<engine::Script>();
    t.Field("screenshotSingleCameraButton", &MobileScreenshotDemo::screenshotSingleCameraButton);
    t.Field("screenshotCameraListButton", &MobileScreenshotDemo::screenshotCameraListButton);
    t.Field("screenshotUIButton", &MobileScreenshotDemo::screenshotUIButton);
    t.Field("cameraList", &MobileScreenshotDemo::cameraList);
    t.Field("timeText", &MobileScreenshotDemo::timeText);
    t.Method("GetScreenshot", &MobileScreenshotDemo::GetScreenshot);
    t.Method("GetScreenshotWithSingleCamera", &MobileScreenshotDemo::GetScreenshotWithSingleCamera);
    t.Method("GetScreenshotWithCameraList", &MobileScreenshotDemo::GetScreenshotWithCameraList);
    t.Method("ClearAllScreenshots", &MobileScreenshotDemo::ClearAllScreenshots);
}
