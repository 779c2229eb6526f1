#pragma once
// Draws a set of cameras into one picture. Each camera's target texture and rect and the active
// render texture are what they were before, whatever happens during the capture.
#include <memory>
#include <vector>

#include "engine/resources/Texture2D.h"

namespace engine {
class Camera;
}

class CameraCapture {
public:
    // Cameras draw in list order, later ones over earlier ones. Null with an error line for an
    // invalid size; absent cameras in the list are skipped.
    static std::shared_ptr<engine::Texture2D> Render(const std::vector<engine::Camera*>& cameras, int width,
                                                     int height);
};
