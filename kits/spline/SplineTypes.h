#pragma once
// Registers the spline kit's components.
namespace engine {
class TypeRegistry;
}

namespace kits {
void RegisterSplineTypes(engine::TypeRegistry& registry);
}
