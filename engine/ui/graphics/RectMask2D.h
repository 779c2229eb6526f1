#pragma once
// Clips what is below it to its rect (scroll view viewports).
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
public:
    static void Describe(TypeBuilder<RectMask2D>& t);
};

}  // namespace engine
