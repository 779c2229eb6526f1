#include "kits/KitTypes.h"

#include "kits/audiokit/AudioKitTypes.h"
#include "kits/gamedata/GameDataTypes.h"
#include "kits/notify/NotifyTypes.h"
#include "kits/touch/RegisterTouchTypes.h"
#include "kits/tween/RegisterTweenTypes.h"

namespace kits {

void RegisterKitTypes(engine::TypeRegistry& registry) {
    RegisterAudioKitTypes(registry);
    RegisterGameDataTypes(registry);
    RegisterNotifyTypes(registry);
    RegisterTouchTypes(registry);
    RegisterTweenTypes(registry);
}

}  // namespace kits
