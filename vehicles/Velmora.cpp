/*
 * Looks up the vehicle's car record by CarName and puts its paint, wheels and handling figures
 * onto the materials and the car controller. Awake does one full refresh and then subscribes three
 * refresh methods under the same strings that Describe registers. Each refresh fetches the record
 * anew and passes items to ApplyBody or ApplyWheel, which either tint a material or load a texture
 * for it. A missing item, material or texture is logged and skipped, so the other parts are still
 * applied. Re-seating the wheels and finding the trailer are separate from this path.
 */
#include "vehicles/Velmora.h"

#include <vector>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/Item.h"
#include "engine/log/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "engine/serialize/AssetCodec.h"
#include "kits/gamedata/GDEDataManager.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/cab/TrailerLamps.h"

void Velmora::Awake() {
    // The first refresh is a direct call, so the vehicle has its look before any notification is
    // posted.
    FreashVelmoraSurface();
    auto& centre = kits::NotificationCenter::DefaultCenter();
    centre.AddObserver(this, "FreashVelmoraSurface");
    centre.AddObserver(this, "FreashVelmoraSurface_Temp_Wheel");
    centre.AddObserver(this, "FreashVelmoraSurface_Temp_Color");
}

bool Velmora::SetTexture(engine::Material& material, const std::string& name) {
    auto texture = engine::Resources::Load<engine::Texture2D>(kTextureFolder + name);
    // Leaving before the material is touched keeps its previous texture in place.
    if (!texture) {
        engine::LogWarning("Velmora " + CarName + ": no texture " + kTextureFolder + name + ", left as it was", this);
        return false;
    }
    material.SetTexture("_MainTex", texture);
    return true;
}

// An item with an empty key counts as no item. The text in which only serves the log message.
void Velmora::ApplyBody(const std::shared_ptr<Item>& paint, const char* which) {
    if (!paint || paint->Key().empty()) {
        engine::LogWarning("Velmora " + CarName + ": no " + which + " item, body left as it was", this);
        return;
    }
    if (!body) {
        engine::LogWarning("Velmora " + CarName + ": no body material", this);
        return;
    }
    // Colour mode ends here, so body1 and isMixBodyMaterial have no effect in it.
    if (bodyTexType == CarItemTexType::Color) {
        body->SetColor("_Color", paint->paintcolor);
        return;
    }
    std::string texture = paint->resouce;
    // The result is ignored on purpose of order: the second body texture is still tried when this
    // one is missing.
    SetTexture(*body, texture);
    if (!isMixBodyMaterial) return;
    // The second body texture is the paint's variant: "car1_red" goes with "car1_red_0e".
    if (texture.size() < 7) {
        // Character 6 is needed below, hence at least seven characters. With six the suffix would
        // be a bare "_0", and with fewer substr would throw.
        engine::LogWarning("Velmora " + CarName + ": paint texture '" + texture +
                               "' is too short to name its mixed-body variant",
                           this);
        return;
    }
    if (!body1) {
        engine::LogWarning("Velmora " + CarName + ": no second body material", this);
        return;
    }
    // The suffix letter is the seventh character of the name, at index 6: in "car1_red" that is
    // "e".
    SetTexture(*body1, texture + "_0" + texture.substr(6, 1));
}

void Velmora::ApplyWheel(const std::shared_ptr<Item>& item, const char* which) {
    if (!item || item->Key().empty()) {
        engine::LogWarning("Velmora " + CarName + ": no " + which + " item, wheels left as they were", this);
        return;
    }
    if (!wheel) {
        engine::LogWarning("Velmora " + CarName + ": no wheel material", this);
        return;
    }
    if (wheelTexType == CarItemTexType::Color)
        wheel->SetColor("_Color", item->paintcolor);
    else
        SetTexture(*wheel, item->resouce);
}

// A vehicle without a record of its own (a prop, a showroom copy) is left as it is, quietly.
std::shared_ptr<Car> Velmora::FindCar() const {
    // Initialising before each lookup keeps a refresh from depending on who used the game data
    // earlier.
    GameDataExtensions::InitGDEDataManager();
    if (!kits::GDEDataManager::HasRecord(CarName, Car::SchemaName())) return nullptr;
    return GameDataExtensions::TryGetCustom<Car>(CarName);
}

void Velmora::FreashVelmoraSurface() {
    auto car = FindCar();
    if (!car) return;
    ApplyBody(car->nowpaint.get(), "nowpaint");
    ApplyWheel(car->nowwheel.get(), "nowwheel");
    // The controller is optional; without one only the materials change.
    if (auto* controller = GetComponent<kits::CarController>()) {
        float level = static_cast<float>(car->nowLevel);
        // Both figures grow linearly with the level: handl 30 with handlAdd 2 gives 36 at level 3,
        // and level 0 gives the plain base value.
        controller->steerAngle = car->handl + car->handlAdd * level;
        controller->maxspeed = car->speed + car->speedAdd * level;
    }
}

// Only the material is changed, not the record's nowpaint, so the next full refresh brings the
// chosen paint back.
void Velmora::FreashVelmoraSurface_Temp_Color() {
    if (auto car = FindCar()) ApplyBody(car->temppaint.get(), "temppaint");
}

void Velmora::FreashVelmoraSurface_Temp_Wheel() {
    if (auto car = FindCar()) ApplyWheel(car->tempwheel.get(), "tempwheel");
}

void Velmora::freshCollider() { StartCoroutine(ReseatWheels()); }

engine::Routine Velmora::ReseatWheels() {
    // Remembers exactly the objects switched off here, so that wheels which were already disabled
    // are not turned on afterwards.
    std::vector<engine::Ref<engine::GameObject>> switched;
    for (engine::WheelCollider* w : gameObject()->GetComponentsInChildren<engine::WheelCollider>()) {
        if (!w->enabled() || w->gameObject() == gameObject()) continue;  // the routine lives on this object
        switched.emplace_back(w->gameObject());
    }
    for (auto& g : switched) g->SetActive(false);
    co_await engine::WaitForSeconds(0.1f);
    // A wheel object may have been destroyed during the wait, so each reference is tested again.
    for (auto& g : switched)
        if (g) g->SetActive(true);
}

TrailerLamps* Velmora::connectTrail() {
    if (!nowConnetBody) {
        connectTrail_.reset();
        return nullptr;
    }
    // The cached component is valid only while it sits on the hooked body. For a body without
    // TrailerLamps the cache stays empty and each call searches again.
    if (!connectTrail_ || connectTrail_->gameObject() != nowConnetBody.get()) {
        connectTrail_.reset();
        // The first matching component wins.
        for (size_t i = 0; i < nowConnetBody->componentCount(); ++i)
            if (engine::ComponentCast<TrailerLamps>(nowConnetBody->componentAt(i))) {
                connectTrail_ = nowConnetBody->componentAt(i);
                break;
            }
    }
    return connectTrail_ ? engine::ComponentCast<TrailerLamps>(connectTrail_.get()) : nullptr;
}

void Velmora::Describe(engine::TypeBuilder<Velmora>& t) {
    t.Base<engine::Script>();
    t.Field("bodyTexType", &Velmora::bodyTexType);
    t.Field("wheelTexType", &Velmora::wheelTexType);
    t.Field("body", &Velmora::body);
    t.Field("body1", &Velmora::body1);
    t.Field("wheel", &Velmora::wheel);
    t.Field("CarName", &Velmora::CarName);
    t.Field("isMixBodyMaterial", &Velmora::isMixBodyMaterial);
    t.Field("nowConnetBody", &Velmora::nowConnetBody);
    t.Method("FreashVelmoraSurface", &Velmora::FreashVelmoraSurface);
    t.Method("FreashVelmoraSurface_Temp_Color", &Velmora::FreashVelmoraSurface_Temp_Color);
    t.Method("FreashVelmoraSurface_Temp_Wheel", &Velmora::FreashVelmoraSurface_Temp_Wheel);
    t.Method("freshCollider", &Velmora::freshCollider);
}
