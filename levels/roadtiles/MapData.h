#pragma once
// One row of a road tile shape's turn table: for a road arriving by `inMap`, the yaws that the
// tile may take and the exit direction each gives. Directions are unit steps of the tile grid.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
template <class T>
class TypeBuilder;
}

struct MapData {
    engine::Vector2 inMap;
    std::vector<float> outRotate;
    std::vector<engine::Vector2> outMap;

    static void Describe(engine::TypeBuilder<MapData>& t);
};
