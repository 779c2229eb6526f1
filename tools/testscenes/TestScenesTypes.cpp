/*
 * Adds the component types of the test scenes to a type registry, under which they can then be
 * looked up by name. Each type's header is included because the template call needs the class
 * itself, so a new component takes both an include and a Register line.
 */
#include "tools/testscenes/TestScenesTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "tools/testscenes/AdsTestDemo.h"
#include "tools/testscenes/DailyBonusExample.h"
#include "tools/testscenes/DebugMenu.h"
#include "tools/testscenes/LogApplicationPath.h"
#include "tools/testscenes/MedaiPlayerTestDemo.h"
#include "tools/testscenes/MessageBoxDemo.h"
#include "tools/testscenes/PromotSystemDemo.h"
#include "tools/testscenes/SDKBannarTest.h"
#include "tools/testscenes/SDKDemoScene.h"

void RegisterTestScenesTypes(engine::TypeRegistry& registry) {
    registry.Register<SDKDemoScene>();
    registry.Register<SDKBannarTest>();
    registry.Register<AdsTestDemo>();
    registry.Register<PromotSystemDemo>();
    registry.Register<MessageBoxDemo>();
    registry.Register<DailyBonusExample>();
    registry.Register<MedaiPlayerTestDemo>();
    registry.Register<LogApplicationPath>();
    registry.Register<DebugMenu>();
    registry.Register<DebugMenuLink>();
}
