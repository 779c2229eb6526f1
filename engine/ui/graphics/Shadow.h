#pragma once
// A copy of the graphic drawn behind it, offset and tinted (drop shadows under labels).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Shadow : public UIBehaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    static void Describe(TypeBuilder<Shadow>& t);
};

}  // namespace engine
