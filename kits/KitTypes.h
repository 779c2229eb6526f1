#pragma once
// Registers the component types of every kit.
namespace engine {
class TypeRegistry;
}

namespace kits {
void RegisterKitTypes(engine::TypeRegistry& registry);
}
