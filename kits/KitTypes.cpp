#include "kits/KitTypes.h"

#include "kits/gamedata/GameDataTypes.h"
#include "kits/notify/NotifyTypes.h"

namespace kits {

void RegisterKitTypes(engine::TypeRegistry& registry) {
    RegisterGameDataTypes(registry);
    RegisterNotifyTypes(registry);
}

}  // namespace kits
