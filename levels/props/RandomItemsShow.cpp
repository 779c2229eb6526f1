/*
 * Instantiates a random template under a holder and gives it the pose stored at the same index.
 * The poses come from one of two set-up paths: getPositions rewrites both lists from the
 * templates, while getSinglePosition adds one entry taken from a placed object.
 */
#include "levels/props/RandomItemsShow.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "levels/props/PropPose.h"

void RandomItemsShow::showRandomItem() {
    if (items.empty()) {
        engine::LogWarning(gameObject()->name + ": RandomItemsShow has no props to choose from", this);
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(items.size()));
    // Without an assigned holder the prop goes under this object itself.
    engine::Transform* holder = itemPosition ? itemPosition.get() : transform();
    if (engine::GameObject* clone = engine::Instantiate(items[index], holder))
        props::PlaceAt(clone->transform(), localPositions, localRotations, index);
}

void RandomItemsShow::getPositions() {
    props::TemplatePoses(items, localPositions, localRotations);
}

// Each call appends one pose, so the calls have to follow the order of items: the third call on
// empty lists supplies the pose for items[2]. A later getPositions discards them all.
void RandomItemsShow::getSinglePosition() {
    if (!singleObj) return;
    localPositions.push_back(singleObj->transform()->localPosition());
    localRotations.push_back(singleObj->transform()->localRotation());
}

void RandomItemsShow::Describe(engine::TypeBuilder<RandomItemsShow>& t) {
    t.Base<engine::Script>();
    t.Field("items", &RandomItemsShow::items);
    t.Field("localPositions", &RandomItemsShow::localPositions);
    t.Field("localRotations", &RandomItemsShow::localRotations);
    t.Field("itemPosition", &RandomItemsShow::itemPosition);
    t.Field("singleObj", &RandomItemsShow::singleObj);
    t.Method("showRandomItem", &RandomItemsShow::showRandomItem);
    t.Method("getPositions", &RandomItemsShow::getPositions);
    t.Method("getSinglePosition", &RandomItemsShow::getSinglePosition);
}
