#pragma once
// Registers the spline builders: joining, thinning and filling, searching, and meshes along splines.
namespace engine {
class TypeRegistry;
}

void RegisterSplineBuilderTypes(engine::TypeRegistry& registry);
