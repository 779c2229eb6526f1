/*
 * Passes one registry through six registration functions, core first, so that a single call covers
 * the core, scene flow, UI, services, economy and levels.
 */
#include "core/GameTypes.h"

#include "core/CoreTypes.h"
#include "core/SceneFlowTypes.h"
#include "economy/EconomyTypes.h"
#include "levels/LevelsTypes.h"
#include "services/ServicesTypes.h"
#include "ui/UiFrameworkTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterSceneFlowTypes(registry);
    RegisterUiFrameworkTypes(registry);
    RegisterServicesTypes(registry);
    RegisterEconomyTypes(registry);
    RegisterLevelsTypes(registry);
}
