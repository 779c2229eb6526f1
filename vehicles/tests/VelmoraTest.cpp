/*
 * Checks how a Velmora turns a car's record into controller limits, paint and wheel materials, and
 * how it finds a hooked trailer and resets its wheels. Tests on VehicleWorld use the shipped
 * records, while VelmoraSurface brings a small set of records and a texture folder of its own. The
 * component applies the record when it wakes, so its fields must be filled before its object is
 * activated. A later change to the record shows only after a notification is posted to the shared
 * NotificationCenter, and the name posted decides which items are applied.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/resources/Texture2D.h"
#include "engine/testing/TempFolder.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/cab/TrailerLamps.h"
#include "vehicles/Velmora.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace vehicles_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;

// A bare object with a car controller (optional) and a Velmora of the car, woken in one go.
Velmora* MakeVelmora(const std::string& car, bool withController, std::function<void(Velmora&)> setUp = {}) {
    GameObject* g = GameObject::Create(car);
    // Components added to an inactive object do not wake yet, so CarName and whatever setUp fills
    // in are in place when Velmora first reads them.
    g->SetActive(false);
    if (withController) g->AddComponent<kits::CarController>();
    auto* v = g->AddComponent<Velmora>();
    v->CarName = car;
    // The default setUp is an empty std::function, and calling one of those throws.
    if (setUp) setUp(*v);
    g->SetActive(true);
    return v;
}

TEST_F(VehicleWorld, SteerAngleAndTopSpeedFollowTheShippedRecordsAndTheUpgradeLevel) {
    for (const std::string& key : GameDataExtensions::GetKeysList<Car>()) {
        for (int level : {0, 3, 5}) {
            SCOPED_TRACE(key + " level " + std::to_string(level));
            auto car = GameDataExtensions::TryGetCustom<Car>(key);
            ASSERT_TRUE(car);
            car->nowLevel = level;  // written through to the stored settings
            // A new vehicle for each level, since the record is read on waking. For car2 at level
            // 3 that gives a top speed of 75 + 3 * 4 = 87 and a steer angle of 46 + 3 * 1 = 49.
            Velmora* v = MakeVelmora(key, true);
            auto* controller = v->GetComponent<kits::CarController>();
            EXPECT_FLOAT_EQ(controller->steerAngle, car->handl + car->handlAdd * static_cast<float>(level));
            EXPECT_FLOAT_EQ(controller->maxspeed, car->speed + car->speedAdd * static_cast<float>(level));
            if (level == 0) {
                EXPECT_FLOAT_EQ(controller->steerAngle, car->handl);
                EXPECT_FLOAT_EQ(controller->maxspeed, car->speed);
            }
        }
    }
    // With an empty key list the loop above would check nothing and still pass. The number has to
    // follow when a car is added to the shipped data.
    EXPECT_EQ(GameDataExtensions::GetKeysList<Car>().size(), 8u);
}

TEST_F(VehicleWorld, AnUpgradeTakesEffectAtTheNextNotification) {
    Velmora* v = MakeVelmora("car2", true);
    auto* controller = v->GetComponent<kits::CarController>();
    EXPECT_FLOAT_EQ(controller->maxspeed, 75);
    GameDataExtensions::TryGetCustom<Car>("car2")->nowLevel = 2;
    EXPECT_FLOAT_EQ(controller->maxspeed, 75);  // not before it is told
    // Sender and receiver meet only through this string, so its spelling has to stay the same on
    // both sides.
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "FreashVelmoraSurface");
    // 75 + 2 levels of 4.
    EXPECT_FLOAT_EQ(controller->maxspeed, 83);
    EXPECT_FLOAT_EQ(controller->steerAngle, 48);  // 46 + 2 levels of 1 degree
}

// Paint and wheels on materials, from records of the test's own and textures in a folder of its own.
class VelmoraSurface : public ::testing::Test {
protected:
    // The test's own texture folder, removed with the fixture.
    static std::filesystem::path Fill(const engine::testing::TempFolder& folder) {
        const std::filesystem::path& dir = folder.Path();
        std::filesystem::create_directories(dir / "CarTex");
        auto png = std::filesystem::path(PARKWAY_RESOURCES_DIR) / "HUD" / "ButtonNormal.png";
        // One picture serves for all names, because the tests compare paths and never pixels. The
        // item that points to "nowhere" gets no file here, which is what makes its load fail.
        for (const char* name : {"car1_red", "car1_red_0e", "car1_blue", "red", "rim_chrome", "rim_black"})
            std::filesystem::copy_file(png, dir / "CarTex" / (std::string(name) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return dir;
    }
    // The folder is filled inside the initialiser, so the textures are on disk before the world
    // that reads them is built.
    VelmoraSurface() : tw(Fill(textures)) {
        RegisterAllTypes();
        UseData(R"({
          "car1": { "_gdeSchema": "Car", "handl": 30, "handlAdd": 1, "speed": 60, "speedAdd": 2, "nowLevel": 5,
                    "nowpaint": "red", "temppaint": "blue", "nowwheel": "chrome", "tempwheel": "black" },
          "short": { "_gdeSchema": "Car", "nowpaint": "shortName", "nowwheel": "chrome" },
          "bare": { "_gdeSchema": "Car", "nowpaint": "", "nowwheel": "missingTexture" },
          "red": { "_gdeSchema": "Item", "resouce": "car1_red", "paintcolor": { "r": 1, "g": 0, "b": 0, "a": 1 } },
          "blue": { "_gdeSchema": "Item", "resouce": "car1_blue", "paintcolor": { "r": 0, "g": 0, "b": 1, "a": 1 } },
          "shortName": { "_gdeSchema": "Item", "resouce": "red", "paintcolor": { "r": 1, "g": 1, "b": 0, "a": 1 } },
          "chrome": { "_gdeSchema": "Item", "resouce": "rim_chrome", "paintcolor": { "r": 0.8, "g": 0.8, "b": 0.8, "a": 1 } },
          "black": { "_gdeSchema": "Item", "resouce": "rim_black", "paintcolor": { "r": 0.1, "g": 0.1, "b": 0.1, "a": 1 } },
          "missingTexture": { "_gdeSchema": "Item", "resouce": "nowhere", "paintcolor": { "r": 0, "g": 1, "b": 0, "a": 1 } }
        })");
    }
    // Puts the shipped records back in place of the fixture's own, as later tests in the same
    // process read records too.
    ~VelmoraSurface() override { UseShippedData(); }
    // A null material and a material without a texture give the same result, so a caller that has
    // to tell them apart must look at the material itself.
    static std::string TextureOf(const std::shared_ptr<Material>& m) {
        auto t = m ? m->GetTexture("_MainTex") : nullptr;
        return t ? t->path : "";
    }
    Velmora* Make(const std::string& car, Velmora::CarItemTexType body, Velmora::CarItemTexType wheels, bool mixed,
                  bool withBody1 = true, bool withController = true) {
        // Each vehicle gets new materials, so no colour or texture is carried over from an earlier
        // case. With withBody1 false, body1 stays null. The lambda may capture by reference
        // because MakeVelmora calls it before returning.
        return MakeVelmora(car, withController, [&](Velmora& v) {
            v.bodyTexType = body;
            v.wheelTexType = wheels;
            v.isMixBodyMaterial = mixed;
            v.body = std::make_shared<Material>();
            if (withBody1) v.body1 = std::make_shared<Material>();
            v.wheel = std::make_shared<Material>();
        });
    }
    // Members are destroyed in reverse order, so the world is also gone before its folder is
    // removed.
    engine::testing::TempFolder textures{"velmora-textures"};  // before tw, which reads from it
    engine::TestWorld tw;
};

// Runs a table of body and wheel settings through one check. Each row wakes its own vehicle, and
// what is expected of the materials and the log stands in the row.
TEST_F(VelmoraSurface, EachKindOfItemReachesItsMaterial) {
    using T = Velmora::CarItemTexType;
    struct Case {
        const char* what;
        const char* car;
        T body, wheels;
        bool mixed, withBody1;
        std::string bodyTexture, body1Texture, wheelTexture;
        Color bodyColor, wheelColor;
        const char* logged;  // a warning that must be there, or null for none
    };
    // The colour a material reports when its _Color was never set, so expecting it means that no
    // paint colour was applied.
    const Color none{0, 0, 0, 0};
    // For car1 the paint "red" leads to the item's resouce "car1_red" and so to CarTex/car1_red.
    // The variant for the second material appends "_0" and the name's seventh character, an "e",
    // which gives car1_red_0e. The resouce "red" has only three characters, so there is no variant
    // to build, yet its body and wheel textures still go on.
    const std::vector<Case> cases = {
        {"colours ignore the texture names", "car1", T::Color, T::Color, false, true, "", "", "", {1, 0, 0, 1},
         {0.8f, 0.8f, 0.8f, 1}, nullptr},
        {"textures ignore the colours", "car1", T::Texture, T::Texture, false, true, "CarTex/car1_red", "",
         "CarTex/rim_chrome", none, none, nullptr},
        {"a mixed body takes the paint's variant", "car1", T::Texture, T::Texture, true, true, "CarTex/car1_red",
         "CarTex/car1_red_0e", "CarTex/rim_chrome", none, none, nullptr},
        {"without mixing the second material may be unset", "car1", T::Texture, T::Color, false, false,
         "CarTex/car1_red", "", "", none, {0.8f, 0.8f, 0.8f, 1}, nullptr},
        {"a name too short for a variant skips only the variant", "short", T::Texture, T::Texture, true, true,
         "CarTex/red", "", "CarTex/rim_chrome", none, none, "too short"},
        {"a missing item and a missing texture are skipped", "bare", T::Texture, T::Texture, false, true, "", "", "",
         none, none, "no texture CarTex/nowhere"},
        {"no record: nothing at all", "nobody", T::Color, T::Color, false, true, "", "", "", none, none, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one world and one log, so a warning expected in one case would otherwise
        // be counted in the next.
        tw.log().Clear();
        Velmora* v = Make(c.car, c.body, c.wheels, c.mixed, c.withBody1);
        EXPECT_EQ(TextureOf(v->body), c.bodyTexture);
        EXPECT_EQ(TextureOf(v->body1), c.body1Texture);
        EXPECT_EQ(TextureOf(v->wheel), c.wheelTexture);
        EXPECT_EQ(v->body->GetColor("_Color"), c.bodyColor);
        EXPECT_EQ(v->wheel->GetColor("_Color"), c.wheelColor);
        // The path comparison alone would also accept a texture whose path is blank; this shows
        // that the property was never set. The null test covers the case that leaves body1 out.
        if (c.body1Texture.empty() && v->body1) {
            EXPECT_FALSE(v->body1->HasProperty("_MainTex"));
        }
        // A case that names a warning tolerates others beside it, whereas a case that names none
        // allows no warning at all.
        if (c.logged) {
            EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, c.logged));
        } else {
            EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 0u);
        }
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
    }
}

// Follows one vehicle through both try-ons and back. The record holds the current items in
// nowpaint and nowwheel and the tried ones in temppaint and tempwheel; each notification picks
// which of them are applied.
TEST_F(VelmoraSurface, TheGarageTryOnsApplyTheLastOwnedItemsOnly) {
    Velmora* v = Make("car1", Velmora::CarItemTexType::Texture, Velmora::CarItemTexType::Texture, false,
                      true, false);  // no controller: looks only
    EXPECT_EQ(TextureOf(v->body), "CarTex/car1_red");
    auto& centre = kits::NotificationCenter::DefaultCenter();
    centre.PostNotification(nullptr, "FreashVelmoraSurface_Temp_Color");
    EXPECT_EQ(TextureOf(v->body), "CarTex/car1_blue");
    // The colour try-on must leave the wheels on nowwheel, although the record also has a
    // tempwheel.
    EXPECT_EQ(TextureOf(v->wheel), "CarTex/rim_chrome");
    centre.PostNotification(nullptr, "FreashVelmoraSurface_Temp_Wheel");
    EXPECT_EQ(TextureOf(v->wheel), "CarTex/rim_black");
    // The plain notification returns both parts to the current items, which shows that trying
    // something on did not write it into nowpaint or nowwheel.
    centre.PostNotification(nullptr, "FreashVelmoraSurface");
    EXPECT_EQ(TextureOf(v->body), "CarTex/car1_red");
    EXPECT_EQ(TextureOf(v->wheel), "CarTex/rim_chrome");
}

// Every paint and wheel item of the shipped data reaches the shipped vehicle and its showroom
// model: a texture that exists, or (cars without paint textures) the paint colour.
TEST_F(VehicleWorld, EveryShippedItemDressesItsVehicleAndShowroomModel) {
    // MakeVehicle does this for the other tests; here the templates are loaded and instantiated
    // directly.
    engine::RegisterSerializeTypes();
    auto& centre = kits::NotificationCenter::DefaultCenter();
    for (const std::string& key : GameDataExtensions::GetKeysList<Car>()) {
        for (const char* folder : {"Bus/", "ShowBus/"}) {
            SCOPED_TRACE(folder + key);
            tw.log().Clear();
            auto source = engine::Resources::Load<engine::Template>(folder + key);
            ASSERT_TRUE(source);
            GameObject* g = engine::Instantiate(source, {0, 0.8f, 0}, engine::Quaternion::identity());
            Velmora* v = g->GetComponent<Velmora>();
            ASSERT_NE(v, nullptr);
            auto car = GameDataExtensions::TryGetCustom<Car>(key);
            // One index walks both lists, pairing each paint with the wheel at the same place, so
            // wheel_list has to be at least as long as paint_list.
            for (size_t i = 0; i < car->paint_list.size(); ++i) {
                car->nowpaint = car->paint_list[i];
                car->nowwheel = car->wheel_list[i];
                // The vehicle is already awake, so the new items reach its materials only through
                // this notification.
                centre.PostNotification(nullptr, "FreashVelmoraSurface");
                const std::string paint = car->paint_list[i]->resouce;
                if (v->bodyTexType == Velmora::CarItemTexType::Texture) {
                    auto texture = v->body->GetTexture("_MainTex");
                    ASSERT_TRUE(texture) << paint;
                    EXPECT_EQ(texture->path, "CarTex/" + paint);
                    if (v->isMixBodyMaterial) {
                        auto second = v->body1 ? v->body1->GetTexture("_MainTex") : nullptr;
                        ASSERT_TRUE(second) << paint;
                        // The same naming rule as in the table above: "car1_red" has "e" at index
                        // 6 and so needs CarTex/car1_red_0e. A paint name for a mixed body
                        // therefore needs at least seven characters.
                        EXPECT_EQ(second->path, "CarTex/" + paint + "_0" + paint.substr(6, 1));
                    }
                } else {
                    EXPECT_EQ(v->body->GetColor("_Color"), car->paint_list[i]->paintcolor.get());
                }
                auto rim = v->wheel->GetTexture("_MainTex");
                ASSERT_TRUE(rim);
                EXPECT_EQ(rim->path, "CarTex/" + std::string(car->wheel_list[i]->resouce));
            }
            // A texture that cannot be found is logged as a warning, so this also catches misses
            // that the path checks do not look at.
            EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 0u);
            // Removed at once, so that it does not go on answering the notifications meant for the
            // next vehicle.
            engine::DestroyImmediate(g);
        }
    }
}

// A trailer script cut down to what connectTrail has to find: a component that is also a
// TrailerLamps. It ignores the lamp objects it is handed and only counts the calls.
class LampMirror : public engine::Script, public TrailerLamps {
public:
    void TrackLightState(GameObject*, GameObject*, GameObject*, GameObject*) override { ++calls; }
    int calls = 0;
};

TEST_F(VehicleWorld, TheHookedTrailerFollowsTheHookedBody) {
    // This type is local to the file, so RegisterAllTypes does not cover it.
    engine::TypeRegistry::Global().Register<LampMirror>("LampMirror");
    Velmora* v = MakeVelmora("car1", false);
    EXPECT_EQ(v->connectTrail(), nullptr);
    GameObject* trailer = GameObject::Create("trailer");
    auto* lamps = trailer->AddComponent<LampMirror>();
    GameObject* crate = GameObject::Create("crate");
    // The answer has to follow nowConnetBody at every change: trailer, crate, trailer again, then
    // none. A result remembered from an earlier body would fail at the crate or at the null.
    v->nowConnetBody = trailer;
    EXPECT_EQ(v->connectTrail(), lamps);
    v->nowConnetBody = crate;  // a body without a trailer
    EXPECT_EQ(v->connectTrail(), nullptr);
    v->nowConnetBody = trailer;
    EXPECT_EQ(v->connectTrail(), lamps);
    v->nowConnetBody = nullptr;
    EXPECT_EQ(v->connectTrail(), nullptr);
}

TEST_F(VehicleWorld, ReseatingSwitchesTheActiveWheelsOffForATenthOfASecond) {
    Velmora* v = MakeVelmora("car1", false);
    std::vector<GameObject*> wheels;
    for (const char* name : {"fl", "fr", "spare"}) {
        GameObject* w = GameObject::Create(name);
        // freshCollider is called on the vehicle, so the wheels have to be its children to be
        // reached.
        w->transform()->SetParent(v->transform(), false);
        w->AddComponent<engine::WheelCollider>();
        wheels.push_back(w);
    }
    wheels[2]->SetActive(false);  // not active: left alone
    tw.Step(1, 0.01);
    v->freshCollider();
    // The wheels go off within the call itself, before the world takes another step.
    EXPECT_FALSE(wheels[0]->activeSelf());
    EXPECT_FALSE(wheels[1]->activeSelf());
    // Nine steps of 0.01 s make 0.09 s, just short of the tenth; the two after them make 0.11 s,
    // just past it. The exact 0.10 s is avoided, since rounding could tip it either way.
    tw.Step(9, 0.01);
    EXPECT_FALSE(wheels[0]->activeSelf());
    tw.Step(2, 0.01);
    EXPECT_TRUE(wheels[0]->activeSelf());
    EXPECT_TRUE(wheels[1]->activeSelf());
    // Only wheels that the call itself switched off come back on; one that was inactive beforehand
    // stays so.
    EXPECT_FALSE(wheels[2]->activeSelf());
}

}  // namespace
}  // namespace vehicles_test
