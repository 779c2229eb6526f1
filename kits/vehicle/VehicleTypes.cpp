/*
 * Registers the drive-wheel enum under its text names, then the controller that has a field of
 * that type.
 */
#include "kits/vehicle/VehicleTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "kits/vehicle/CarController.h"

namespace kits {

void RegisterVehicleTypes(engine::TypeRegistry& registry) {
    engine::RegisterEnum<DriveWheels>(
        {{"Front", DriveWheels::Front}, {"Rear", DriveWheels::Rear}, {"All", DriveWheels::All}});
    registry.Register<CarController>();
}

}  // namespace kits
