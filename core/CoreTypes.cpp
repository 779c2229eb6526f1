/*
 * Enters one enum and seven classes in the type registry that the caller passes in, keeping no
 * state of its own.
 */
#include "core/CoreTypes.h"

#include "core/settings/EasyPrefabExData.h"
#include "core/settings/EasyPrefabNode.h"
#include "core/settings/EasyPrefabNodeData.h"
#include "core/settings/EasyPrefabsStringData.h"
#include "core/Main.h"
#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "core/records/UnlockTypeKeys.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterCoreTypes(engine::TypeRegistry& registry) {
    // C++ keeps no enumerator names at run time, so they are spelled out here as text and value
    // pairs. An enumerator added to UnlockTypeKeys stays unknown to this registration until it
    // gets its own pair.
    engine::RegisterEnum<UnlockTypeKeys>({{"None", UnlockTypeKeys::None},
                                          {"Coin", UnlockTypeKeys::Coin},
                                          {"WatchAd", UnlockTypeKeys::WatchAd},
                                          {"CoinAndWatchAd", UnlockTypeKeys::CoinAndWatchAd},
                                          {"Gift", UnlockTypeKeys::Gift}});
    registry.Register<EasyPrefabsStringData>();
    registry.Register<EasyPrefabNodeData>();
    registry.Register<Main>();
    registry.Register<TimeManager>();
    registry.Register<TimeFreezer>();
    registry.Register<EasyPrefabExData>();
    registry.Register<EasyPrefabNode>();
}
