/*
 * Instantiates one randomly chosen template under this object and keeps the choice in itemNum and
 * item. Big props do this at Start with stored poses; others wait for a call to showRandomItems.
 */
#include "levels/props/RandomItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "levels/props/PropPose.h"

void RandomItem::Start() {
    if (isBig) showRandomItems();
}

void RandomItem::showRandomItems() {
    if (items.empty()) {
        engine::LogWarning(gameObject()->name + ": RandomItem has no props to choose from", this);
        return;
    }
    // The result indexes items directly, so the upper bound has to be exclusive: three props give
    // 0, 1 or 2.
    itemNum = engine::Random::Range(0, static_cast<int>(items.size()));
    engine::GameObject* clone = engine::Instantiate(items[itemNum], transform());
    // Assigned before the null check, so a failed instantiation also clears the previous
    // reference.
    item = clone;
    if (!clone) return;
    // The empty lists make PlaceAt fall back to the holder's origin, even if poses are stored.
    if (isBig)
        props::PlaceAt(clone->transform(), localPositions, localRotations, itemNum);
    else
        props::PlaceAt(clone->transform(), {}, {}, itemNum);
}

void RandomItem::getPositions() {
    props::TemplatePoses(items, localPositions, localRotations);
}

void RandomItem::Describe(engine::TypeBuilder<RandomItem>& t) {
    t.Base<engine::Script>();
    t.Field("items", &RandomItem::items);
    t.Field("itemNum", &RandomItem::itemNum);
    t.Field("item", &RandomItem::item);
    t.Field("isBig", &RandomItem::isBig);
    t.Field("localPositions", &RandomItem::localPositions);
    t.Field("localRotations", &RandomItem::localRotations);
    t.Method("showRandomItems", &RandomItem::showRandomItems);
    t.Method("getPositions", &RandomItem::getPositions);
}
