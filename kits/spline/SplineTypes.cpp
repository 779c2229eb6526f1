/*
 * Gives the two spline enums their value names, then adds the two component types to the registry
 * passed in.
 */
#include "kits/spline/SplineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"

namespace kits {

void RegisterSplineTypes(engine::TypeRegistry& registry) {
    // The enum calls take no registry argument; only the two Register calls further down use the
    // one passed in.
    engine::RegisterEnum<SplineInterpolation>({{"Linear", SplineInterpolation::Linear},
                                               {"CatmullRom", SplineInterpolation::CatmullRom},
                                               {"Bezier", SplineInterpolation::Bezier}});
    engine::RegisterEnum<SplineClamping>(
        {{"Clamp", SplineClamping::Clamp}, {"Loop", SplineClamping::Loop}, {"PingPong", SplineClamping::PingPong}});
    registry.Register<Spline>();
    registry.Register<SplineControlPoint>();
}

}  // namespace kits
