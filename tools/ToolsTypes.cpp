#include "tools/ToolsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/MenuDriver.h"
#include "tools/autopilot/MissionEventLog.h"

void RegisterToolsTypes(engine::TypeRegistry& registry) {
    registry.Register<Autopilot>();
    registry.Register<MenuDriver>();
    registry.Register<MissionEventLog>();
}
