#pragma once
// Registration of the analytics kit's types (it has no components of its own).
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterAnalyticsTypes(engine::TypeRegistry& registry);

}  // namespace kits
