#pragma once
// Names carried by a camera object, and a camera preset name carried by a button; neither does
// anything itself.
#include <string>
#include <vector>

#include "engine/core/Script.h"

class CameraSpcData : public engine::Script {
public:
    std::vector<std::string> list;
    static void Describe(engine::TypeBuilder<CameraSpcData>& t);
};

class CarCameraButton : public engine::Script {
public:
    std::string cameraName;
    static void Describe(engine::TypeBuilder<CarCameraButton>& t);
};
