/*
 * Records the local poses of marker objects and later places items at them by number. getPositions
 * fills two parallel lists, and setIteMShow reads both at the same index, so the recording must
 * come before any item is placed.
 */
#include "vehicles/trailers/ItemsShow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

void ItemsShow::setIteMShow(int number, engine::Transform* item) {
    if (!item) return;
    // Both lists are checked because they are separate registered fields; with four poses in each,
    // 0 to 3 are accepted.
    if (number < 0 || number >= static_cast<int>(localPositions.size()) ||
        number >= static_cast<int>(localRotations.size())) {
        engine::LogError("ItemsShow: no cargo spot " + std::to_string(number) + " on " + gameObject()->name, this);
        return;
    }
    // Parented first, since the local pose set next is relative to the new parent.
    item->SetParent(transform(), true);
    item->SetLocalPosition(localPositions[number]);
    item->SetLocalRotation(localRotations[number]);
    if (auto* renderer = item->gameObject()->GetComponent<engine::MeshRenderer>()) engine::Destroy(renderer);
    if (auto* filter = item->gameObject()->GetComponent<engine::MeshFilter>()) engine::Destroy(filter);
}

void ItemsShow::getPositions() {
    localPositions.clear();
    localRotations.clear();
    for (const auto& spot : items) {
        // An empty marker still takes an entry, which keeps the numbers aligned: with the second
        // of three markers empty, the third stays number 2. Poses are relative to each marker's
        // own parent, so they fit here when the markers are direct children of this object.
        localPositions.push_back(spot ? spot->localPosition() : engine::Vector3{});
        localRotations.push_back(spot ? spot->localRotation() : engine::Quaternion::identity());
    }
}

void ItemsShow::Describe(engine::TypeBuilder<ItemsShow>& t) {
    t.Base<engine::Script>();
    t.Field("items", &ItemsShow::items);
    t.Field("localPositions", &ItemsShow::localPositions);
    t.Field("localRotations", &ItemsShow::localRotations);
    t.Method("getPositions", &ItemsShow::getPositions);
}
