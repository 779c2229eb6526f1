/*
 * Thins prepared candidate points down to one random level: number mission points and one final
 * point survive, startpoint takes the place of a leftover mission point, and the rest are
 * destroyed. Being taken out of a list is what saves an object, because whatever is still listed
 * at the end is destroyed. The lists end empty, so another run needs them filled again.
 */
#include "tools/props/LevelCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

// The list must not be empty, and the index relies on Range leaving out its upper bound.
engine::Ref<engine::GameObject> TakeRandom(std::vector<engine::Ref<engine::GameObject>>& list) {
    size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    auto taken = list[i];
    list.erase(list.begin() + static_cast<long>(i));
    return taken;
}

}  // namespace

void LevelCreator::CreartLevel() {
    // One point must be left over for the start, and one final point must exist.
    if (number < 0 || number >= static_cast<int>(missionlist.size()) || finallist.empty() || !startpoint) {
        engine::LogError("CreatLevel: needs more mission points than number (" + std::to_string(number) +
                             "), a final point and a start point",
                         gameObject());
        return;
    }
    // With 5 points and number 2, two are kept and three stay listed, one of which gives the
    // start.
    for (int i = 0; i < number; ++i) TakeRandom(missionlist);
    // This is a reference into missionlist, so the list must stay unchanged until the pose has
    // been copied.
    auto& start = missionlist[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(missionlist.size())))];
    if (start) {
        startpoint->SetPosition(start->transform()->position());
        startpoint->SetRotation(start->transform()->rotation());
    }
    TakeRandom(finallist);
    // Runs after the rotation is set, so the lift follows the new up direction; it also applies
    // when the chosen entry was gone and startpoint kept its place.
    startpoint->SetPosition(startpoint->position() + startpoint->up() * 2.5f);
    for (auto& g : missionlist)
        if (g) engine::DestroyImmediate(g.get());
    for (auto& g : finallist)
        if (g) engine::DestroyImmediate(g.get());
    missionlist.clear();
    finallist.clear();
}

void LevelCreator::Describe(engine::TypeBuilder<LevelCreator>& t) {
    t.Base<engine::Script>();
    t.Field("missionlist", &LevelCreator::missionlist);
    t.Field("finallist", &LevelCreator::finallist);
    t.Field("startpoint", &LevelCreator::startpoint);
    t.Field("number", &LevelCreator::number);
    t.Method("CreatLevel", &LevelCreator::CreartLevel);
}
