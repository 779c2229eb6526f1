#pragma once
// Sets its camera to a fixed design resolution when it starts: orthographic, world units equal to
// design pixels, the origin at the bottom-left corner.
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"

class OrthoCameraSetter : public engine::Script {
public:
    int targetWidth = 1024;
    int targetHeight = 768;
    static inline engine::Vector2 screenSize;

    void Start() override;

    static void Describe(engine::TypeBuilder<OrthoCameraSetter>& t);
};
