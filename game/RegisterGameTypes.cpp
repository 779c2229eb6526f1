/*
 * Passes one type registry through the registration function of each game module, from core and
 * scene flow to the gallery and tools. The list is kept by hand, so a new module needs both its
 * include and its call here.
 */
#include "game/RegisterGameTypes.h"

#include "core/CoreTypes.h"
#include "core/sceneflow/SceneFlowTypes.h"
#include "economy/EconomyTypes.h"
#include "gallery/GalleryTypes.h"
#include "levels/LevelsTypes.h"
#include "levels/ParkingTypes.h"
#include "services/ServicesTypes.h"
#include "tools/ToolsTypes.h"
#include "ui/UiFrameworkTypes.h"
#include "vehicles/VehiclesTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterSceneFlowTypes(registry);
    RegisterUiFrameworkTypes(registry);
    RegisterServicesTypes(registry);
    RegisterEconomyTypes(registry);
    RegisterLevelsTypes(registry);
    RegisterParkingTypes(registry);
    RegisterVehiclesTypes(registry);
    RegisterGalleryTypes(registry);
    RegisterToolsTypes(registry);
}
