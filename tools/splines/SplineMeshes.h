#pragma once
// Meshes laid along a spline's control points, in the spline object's local space. Both log an
// error and give no mesh when the spline has too few points, so a caller keeps its old mesh.
#include <memory>

#include "engine/math/Vector2.h"
#include "tools/splines/SplineBuilderEnums.h"

namespace engine {
class Mesh;
}
namespace kits {
class Spline;
}

struct SplineMeshLook {
    NormalDirection faces = NormalDirection::Front;
    engine::Vector2 textureUnitSize = engine::Vector2(1, 1);  // world units per texture repeat, along and across
    engine::Vector2 textureUVOffset;
};

// A vertical strip: a bottom and a top vertex per control point (a closed spline repeats its
// first pair at the end), texture u running along the ground, v up the strip.
std::shared_ptr<engine::Mesh> MakeFenceMesh(kits::Spline& spline, float height, const SplineMeshLook& look);

// A fan around the first control point: flat areas whose outline the points draw (convex ones).
std::shared_ptr<engine::Mesh> MakePlaneMesh(kits::Spline& spline, const SplineMeshLook& look);
