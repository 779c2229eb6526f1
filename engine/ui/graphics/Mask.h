#pragma once
// Clips what is below it to the shape of the graphic on its object (headless: to its rect), so
// scrolled-out list items neither show nor take pointer events.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour {
public:
    bool showMaskGraphic = true;

    static void Describe(TypeBuilder<Mask>& t);
};

}  // namespace engine
