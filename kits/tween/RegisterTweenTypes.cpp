#include "kits/tween/RegisterTweenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "kits/tween/Ease.h"
#include "kits/tween/TweenOptions.h"

namespace kits {

void RegisterTweenTypes(engine::TypeRegistry&) {
    engine::EnumTable eases;
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
        eases.entries.emplace_back(std::string(Easing::Name(static_cast<Ease>(i))), i);
    engine::RegisterEnumTable(typeid(Ease), std::move(eases));
    engine::RegisterEnum<LoopType>(
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    engine::RegisterEnum<TweenUpdate>({{"GameTime", TweenUpdate::GameTime},
                                       {"RealTime", TweenUpdate::RealTime},
                                       {"PhysicsStep", TweenUpdate::PhysicsStep}});
    engine::RegisterEnum<RotateMode>({{"Fast", RotateMode::Fast},
                                      {"FastBeyond360", RotateMode::FastBeyond360},
                                      {"WorldAxisAdd", RotateMode::WorldAxisAdd},
                                      {"LocalAxisAdd", RotateMode::LocalAxisAdd}});
}

}  // namespace kits
