/*
 * Builds two parallel lists, car records and their showroom models, and switches which model is
 * visible. An index from LoadGarageCars is valid for both lists and is what ShowGarageModel
 * expects.
 */
#include "economy/garage/GarageCars.h"

#include <string>

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/UserData.h"
#include "engine/log/Log.h"
#include "engine/serialize/Instantiate.h"

namespace {
constexpr const char* kShowroomFolder = "ShowBus/";  // a showroom model per car record's `toshow`
}  // namespace

int LoadGarageCars(const engine::Object* context, engine::Transform* busSpace, std::vector<std::shared_ptr<Car>>& cars,
                   std::vector<engine::Ref<engine::GameObject>>& carShows) {
    cars.clear();
    for (const std::string& key : Main::Sington()->GetKeysBySchema("Car")) {
        // A key without a record is logged and skipped, so indexes count loaded cars, not keys:
        // with A, B and C where B is missing, a chosen C gives 1.
        if (auto car = GameDataExtensions::TryGetCustom<Car>(key))
            cars.push_back(std::move(car));
        else
            engine::LogError("Garage: no car record " + key, context);
    }
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    const std::string chosen = user ? std::string(user->nowcar) : std::string();
    int nowCar = 0;
    carShows.clear();
    for (size_t i = 0; i < cars.size(); ++i) {
        engine::GameObject* model = engine::InstantiatePath(kShowroomFolder + std::string(cars[i]->toshow), busSpace);
        if (model) model->transform()->SetParent(busSpace, false);
        // Added even when the model is null; leaving it out would shift later models against their
        // cars.
        carShows.emplace_back(model);
        if (cars[i]->Key() == chosen) nowCar = static_cast<int>(i);
    }
    return nowCar;
}

// Hides first, then shows, so an index out of range leaves no model visible.
void ShowGarageModel(const std::vector<engine::Ref<engine::GameObject>>& carShows, int nowCar) {
    for (const auto& model : carShows)
        if (model && model->activeSelf()) model->SetActive(false);
    if (nowCar >= 0 && nowCar < static_cast<int>(carShows.size()) && carShows[nowCar])
        carShows[nowCar]->SetActive(true);
}
