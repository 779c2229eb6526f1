#pragma once
// Registers the vehicle kit's components: the car controller and its enums.
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterVehicleTypes(engine::TypeRegistry& registry);

}  // namespace kits
