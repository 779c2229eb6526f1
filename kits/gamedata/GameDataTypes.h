#pragma once
// Registration of the game-data runtime's types (it has no components of its own).
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterGameDataTypes(engine::TypeRegistry& registry);

}  // namespace kits
