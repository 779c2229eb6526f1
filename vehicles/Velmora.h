#pragma once
// The vehicle's look and handling from its car record: the chosen paint on the body material,
// the chosen wheels on the wheel material and, beside a car controller, the steer angle and top
// speed of the car's upgrade level. It also remembers the towed body hooked to the vehicle and
// re-seats the wheels after the vehicle was moved.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class Material;
}
class Car;
class Item;
class TrailerLamps;

class Velmora : public engine::Script {
public:
    // How an item reaches a material: its texture "CarTex/<resouce>" as "_MainTex", or its
    // paint colour as "_Color".
    enum class CarItemTexType { Texture = 0, Color = 1 };

    static constexpr const char* kTextureFolder = "CarTex/";

    CarItemTexType bodyTexType = CarItemTexType::Texture;
    CarItemTexType wheelTexType = CarItemTexType::Texture;
    std::shared_ptr<engine::Material> body;
    std::shared_ptr<engine::Material> body1;  // used only with isMixBodyMaterial
    std::shared_ptr<engine::Material> wheel;
    std::string CarName = "car1";
    bool isMixBodyMaterial = false;
    engine::Ref<engine::GameObject> nowConnetBody;  // the towed body hooked on, if any

    // Paint, wheels, steer angle and top speed from the record (notification "FreashVelmoraSurface").
    void FreashVelmoraSurface();
    // The last owned paint on the body, nothing else.
    void FreashVelmoraSurface_Temp_Color();
    // The last owned wheels on the wheel material.
    void FreashVelmoraSurface_Temp_Wheel();
    // Drops the wheels' contact state after a teleport: off for 0.1 s, then on again.
    void freshCollider();

    // The trailer of the hooked body (its component that mirrors the lamps), or null, also for a
    // body without one. Looked up again whenever the hooked body changed.
    TrailerLamps* connectTrail();

    void Awake() override;

    static void Describe(engine::TypeBuilder<Velmora>& t);

private:
    std::shared_ptr<Car> FindCar() const;
    void ApplyBody(const std::shared_ptr<Item>& paint, const char* which);
    void ApplyWheel(const std::shared_ptr<Item>& item, const char* which);
    // Sets "CarTex/<name>" as the material's "_MainTex"; false, logged, when it is missing.
    bool SetTexture(engine::Material& material, const std::string& name);
    engine::Routine ReseatWheels();

    engine::Ref<engine::Component> connectTrail_;
};
