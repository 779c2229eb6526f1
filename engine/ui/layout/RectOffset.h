/*
 * Keeps four integer margins that default to zero and registers them by name with the type
 * builder; a braced list fills them as left, right, top, bottom.
 */
#pragma once
// Padding on the four sides of a rect.
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Describe(TypeBuilder<RectOffset>& t) {
        t.Field("left", &RectOffset::left);
        t.Field("right", &RectOffset::right);
        t.Field("top", &RectOffset::top);
        t.Field("bottom", &RectOffset::bottom);
    }
};

}  // namespace engine
