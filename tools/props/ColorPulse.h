#pragma once
// Colour animations of level markers: Pai pulses to half grey and back, ColorDoor cycles red,
// green and yellow. Both take their renderer's own material copy and run on game time until the
// object goes.
#include <memory>

#include "engine/core/Script.h"

namespace engine {
class Material;
}

class Pai : public engine::Script {
public:
    std::shared_ptr<engine::Material> mat;
    static inline bool show = true;  // the editor's marker sphere; nothing at run time

    void Start() override;

    static void Describe(engine::TypeBuilder<Pai>& t);
};

class ColorDoor : public engine::Script {
public:
    std::shared_ptr<engine::Material> mat;

    void Start() override;

    static void Describe(engine::TypeBuilder<ColorDoor>& t);
};
