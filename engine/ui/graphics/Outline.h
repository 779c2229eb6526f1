#pragma once
// The graphic's shadow drawn on all four diagonals, which outlines it.
#include "engine/ui/graphics/Shadow.h"

namespace engine {

class Outline : public Shadow {
public:
    static void Describe(TypeBuilder<Outline>& t);
};

}  // namespace engine
