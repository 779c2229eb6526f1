#pragma once
// The player vehicle's cab: makes the driving HUD and answers its cab buttons (indicators, hazard
// lights, wipers, head lamps, horn, engine, radio, reset); every frame drives the gear letter,
// lamps, needles, steering wheel and speed texts from the car controller and the driving axes,
// and adds to the running level's star-task counters. Hard hits shake the follow camera and
// count against the level; the level rule switches the cab view on and off.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Rigidbody;
class Text;
}  // namespace engine
namespace kits {
class CarController;
}
class CarControlUI;
class CarInsideRadio;
class TruckUi;
class TwoStateButton;
class Velmora;

class CarMachineCtrl : public engine::Script {
public:
    static constexpr float kHitSpeed = 5.0f;  // relative speed from which a contact is a hit

    // Resource path of the HUD made at start; empty makes none.
    std::string hudTemplate = "MobileCarControl";

    engine::Ref<engine::GameObject> leftBackLight;
    engine::Ref<engine::GameObject> rightBackLight;
    engine::Ref<engine::GameObject> backRunLight;  // reverse lamp
    engine::Ref<engine::GameObject> breakLight;
    engine::Ref<engine::GameObject> nearLight;  // dipped beam
    engine::Ref<engine::GameObject> farLight;   // main beam
    engine::Ref<engine::Transform> swperRight;
    engine::Ref<engine::Transform> swperLeft;
    float swperTweenTime = 0.5f;
    engine::Vector2 swperAngleRange{0.0f, 84.0f};  // rest and full sweep, degrees
    bool isRightSwper = false;
    engine::Ref<engine::Image> leftFlashUiLight;
    engine::Ref<engine::Image> rightFlashUiLight;
    engine::Ref<engine::Image> nearUiLight;
    engine::Ref<engine::Image> farUiLight;
    engine::Ref<engine::Image> noLightUi;
    engine::Ref<engine::Text> dirText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Transform> steeringWheel;
    engine::Ref<engine::Transform> insideSpeedArrow;
    engine::Ref<engine::Transform> insideRpmArrow;
    engine::Ref<engine::Transform> insideWaterArrow;
    engine::Ref<CarInsideRadio> radioui;
    engine::Ref<engine::GameObject> man;  // the driver
    std::vector<engine::Ref<engine::GameObject>> firstViewObj;  // shown only in the cab view
    std::vector<engine::Ref<engine::GameObject>> nomalObj;      // shown only outside it
    std::shared_ptr<engine::AudioClip> flashSoundClip;
    std::shared_ptr<engine::AudioClip> breakSoundClip;

    engine::Ref<TruckUi> ui;
    engine::Ref<CarControlUI> ctrlui;
    int backFlashType = 0;  // 0 off, 1 left, 2 right, 3 hazard
    bool backLightIsOn = false;
    bool swperOn = false;
    int carLightState = 0;  // 0 off, 1 dipped, 2 main beam
    bool isBackPlaying = false;
    bool canBreak = false;
    float nowWheelAngle = 0.0f;
    engine::Ref<engine::AudioSource> flashAudio;
    engine::Ref<engine::AudioSource> breakAudio;
    engine::Ref<engine::Rigidbody> rigidBody;

    // HUD buttons.
    void TwoFlash() { StartBackFreash(3); }
    void LeftFlash() { StartBackFreash(1); }
    void RightFlash() { StartBackFreash(2); }
    void OnSwper();
    void OnCarLight();
    void OnTrumpet();
    void OnEngineStart();
    void OnNextAudio();
    void ResetCar();

    // Cab view on and off (the level rule).
    void SetFristCamera();
    void SetNoFristCamera();

    void StartBackFreash(int type);
    void BackFreash();  // one blink phase, repeated every 0.5 s
    void PlayBackSound();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<CarMachineCtrl>& t);

private:
    void MakeHud();
    void BindButtons();
    float ForwardSpeed() const;
    void UpdateGauges(float speed, float dt);
    void AddMissionTime(float speed, float dt);
    void UpdateReverseBeeper(float forward);
    TwoStateButton* FlashButton(int type) const;

    engine::Ref<kits::CarController> car_;
    engine::Ref<Velmora> velmora_;
};
