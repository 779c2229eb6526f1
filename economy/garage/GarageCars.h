#pragma once
// What both garage controllers start from: every car record in game-data order, one showroom
// model per car under the showroom's parent, and the index of the user's chosen car (0 when the
// chosen key names no car).
#include <memory>
#include <vector>

#include "core/records/Car.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

int LoadGarageCars(const engine::Object* context, engine::Transform* busSpace, std::vector<std::shared_ptr<Car>>& cars,
                   std::vector<engine::Ref<engine::GameObject>>& carShows);
// Only the model of car `nowCar` is shown.
void ShowGarageModel(const std::vector<engine::Ref<engine::GameObject>>& carShows, int nowCar);
