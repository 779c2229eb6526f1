/*
 * Runs the cab: Start creates the HUD, finds the vehicle's components and makes the audio sources,
 * and Update then turns their readings into gauges, lamps, sounds and mission totals. HUD buttons
 * call handlers that change state such as backFlashType and swperOn, which Update reads for the
 * indicator sound and the mission timers. The blinking itself is done by BackFreash, repeated on a
 * timer that StartBackFreash starts and cancels. Collisions take a separate path to the follow
 * camera and the mission's hit counts. HUD, controller, rigidbody and mission may each be absent,
 * and the parts that need them are then skipped.
 */
#include "vehicles/cab/CarMachineCtrl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/AudioClip.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/touch/TouchInput.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/TransformTweens.h"
#include "kits/vehicle/AudioSourceFactory.h"
#include "kits/vehicle/CarController.h"
#include "levels/rule/InGameMission.h"
#include "ui/TwoStateButton.h"
#include "levels/rule/LevelRuleLink.h"
#include "vehicles/cab/ReverseBeeper.h"
#include "vehicles/controls/CarControlUI.h"
#include "vehicles/cab/CarInsideRadio.h"
#include "vehicles/controls/DpadAxis.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/cab/TrailerLamps.h"
#include "vehicles/cab/TruckUi.h"
#include "vehicles/Velmora.h"

using engine::Color;
using engine::Mathf;

namespace {

// White with zero alpha hides an image while its object stays active; kRest shows it untinted.
constexpr Color kOff{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kRest = Color::white();
constexpr Color kLit = Color::green();

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
void Tint(const engine::Ref<engine::Image>& image, const Color& c) {
    if (image) image->color = c;
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
void SetZ(const engine::Ref<engine::Transform>& t, float z) {
    if (t) t->SetLocalEulerAngles({0.0f, 0.0f, z});
}
// maxDegrees is the step for one call, so a caller that passes a frame time gets a speed in
// degrees per second.
void TurnTowardsZ(const engine::Ref<engine::Transform>& t, float z, float maxDegrees) {
    if (!t) return;
    t->SetLocalRotation(engine::Quaternion::RotateTowards(t->localRotation(), engine::Quaternion::Euler(0, 0, z), maxDegrees));
}
void ChangeTo(TwoStateButton* button, int icon) {
    if (button) button->ChangeTo(icon);
}

}  // namespace

// ---- set-up ----

void CarMachineCtrl::Start() {
    for (auto* lamp : {&leftBackLight, &rightBackLight, &backRunLight, &breakLight}) SetActive(*lamp, false);
    Tint(nearUiLight, kOff);
    Tint(farUiLight, kOff);
    Tint(noLightUi, kRest);

    MakeHud();

    // The indicator sound starts at volume 0; Update raises it while an indicator mode is on.
    flashAudio = kits::AudioSourceFactory::NewAudioSource(gameObject(), "flashSound", 20, 100, 0, flashSoundClip, true, true);
    if (flashAudio) flashAudio->volume = 0.0f;
    breakAudio = kits::AudioSourceFactory::NewAudioSource(gameObject(), "breakSound", 20, 100, 1, breakSoundClip, false, false);

    // A missing controller is only logged, because later uses of car_ test it and fall back to
    // zero readings.
    car_ = GetComponent<kits::CarController>();
    if (!car_) engine::LogWarning("CarMachineCtrl: no car controller on " + gameObject()->name + "; gauges stay at rest", this);
    velmora_ = GetComponent<Velmora>();
    rigidBody = GetComponent<engine::Rigidbody>();
    if (radioui) radioui->StartPlay();
    // The cab's own texts start hidden, though Update keeps writing to them.
    if (dirText) dirText->gameObject()->SetActive(false);
    if (speedText) speedText->gameObject()->SetActive(false);
}

void CarMachineCtrl::MakeHud() {
    // Without a template no HUD is made and ui stays null, which the rest of the class allows for.
    if (hudTemplate.empty()) return;
    engine::GameObject* hud = engine::InstantiatePath(hudTemplate);
    if (!hud) return;
    ui = hud->GetComponentInChildren<TruckUi>(true);
    ctrlui = hud->GetComponentInChildren<CarControlUI>(true);
    // This check must come before BindButtons, which uses ui without testing it.
    if (!ui) {
        engine::LogError("CarMachineCtrl: HUD " + hudTemplate + " has no TruckUi", this);
        return;
    }
    BindButtons();
}

void CarMachineCtrl::BindButtons() {
    // The listeners hold a reference that is tested on each click, so a button that outlives this
    // component does nothing instead of calling into a destroyed object.
    engine::Ref<CarMachineCtrl> self(this);
    auto bind = [&](engine::Component* control, void (CarMachineCtrl::*handler)()) {
        engine::Button* button = control ? control->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            // A control that is not assigned is skipped silently; one that is assigned but has no
            // Button is logged.
            if (control) engine::LogWarning("CarMachineCtrl: " + control->gameObject()->name + " has no Button", this);
            return;
        }
        button->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(ui->twoFlashButton.get(), &CarMachineCtrl::TwoFlash);
    bind(ui->leftFlashButton.get(), &CarMachineCtrl::LeftFlash);
    bind(ui->rightFlashButton.get(), &CarMachineCtrl::RightFlash);
    bind(ui->wiperButton.get(), &CarMachineCtrl::OnSwper);
    bind(ui->carLightButton.get(), &CarMachineCtrl::OnCarLight);
    bind(ui->trumpetButton.get(), &CarMachineCtrl::OnTrumpet);
    bind(ui->engineButton.get(), &CarMachineCtrl::OnEngineStart);
    bind(ui->audioButton.get(), &CarMachineCtrl::OnNextAudio);
    bind(ui->resetCarButton.get(), &CarMachineCtrl::ResetCar);
}

// ---- every frame ----

float CarMachineCtrl::ForwardSpeed() const {
    // The z part of the velocity in the vehicle's own axes: positive forward, negative backward,
    // and 0 without a rigidbody.
    return rigidBody ? transform()->InverseTransformDirection(rigidBody->velocity()).z : 0.0f;
}

void CarMachineCtrl::Update() {
    float dt = engine::Time::deltaTime;
    float speed = car_ ? car_->speed : 0.0f;
    float forward = ForwardSpeed();
    float brake = kits::TouchInput::GetAxis("Jump");

    // Anything but a pedal set exactly forward counts as reverse.
    bool reverse = ui && ui->carRunDir && ui->carRunDir->AxisMultiplier != 1.0f;
    // Without a HUD or its direction control reverse is false, so the gear shows "D".
    const char* gear = reverse ? "R" : "D";
    SetActive(backRunLight, reverse);
    if (ui) SetText(ui->dirText, gear);
    SetText(dirText, gear);

    // The lamp needs the full axis value of 1, whereas the hiss below already responds above 0.5.
    SetActive(breakLight, brake == 1.0f);
    if (ui) ChangeTo(ui->engineButton.get(), car_ && car_->engineRunning ? 1 : 0);
    if (flashAudio) flashAudio->volume = backFlashType != 0 ? 1.0f : 0.0f;

    // The brake hiss plays once as the vehicle comes to rest under the brake.
    if (brake > 0.5f && breakAudio && !breakAudio->isPlaying() && std::fabs(forward) < 1.0f && canBreak) {
        // The latch opens again only above speed 2. Braking to 0.8 plays the hiss once; creeping
        // at 1.5 does not re-arm it, reaching 2.1 does.
        canBreak = false;
        breakAudio->Play();
    }
    if (std::fabs(forward) > 2.0f) canBreak = true;

    UpdateGauges(speed, dt);
    AddMissionTime(speed, dt);

    // Comes after the reverse and brake lamps were set above, so the trailer is given this frame's
    // state.
    if (velmora_)
        if (TrailerLamps* lamps = velmora_->connectTrail())
            lamps->TrackLightState(leftBackLight.get(), rightBackLight.get(), backRunLight.get(), breakLight.get());

    UpdateReverseBeeper(forward);
}

// Sets the HUD gauges and their cab twins from the same readings; the two dials differ only in
// degrees per unit.
void CarMachineCtrl::UpdateGauges(float speed, float dt) {
    // The needle has just two targets, 0 degrees below speed 10 and -40 from there on. With dt as
    // the step it turns one degree per second, so the full way takes 40 seconds.
    float temperature = speed < 10.0f ? 0.0f : -40.0f;
    float rpm = car_ ? car_->engineRPM : 0.0f;
    if (ui) {
        TurnTowardsZ(ui->waterArrow, temperature, dt);
        // At 3000 rpm the HUD needle stands at -90 degrees and the cab needle at -83.25.
        SetZ(ui->rpmArrow, rpm * -0.03f);
        // The displayed speed is 1.5 times the controller's: 40 shows as 60, which puts this
        // needle at -82.5 degrees.
        SetZ(ui->speedArrow, speed * 1.5f * -1.375f);
    }
    TurnTowardsZ(insideWaterArrow, temperature, dt);
    SetZ(insideRpmArrow, rpm * -0.02775f);
    SetZ(insideSpeedArrow, speed * 1.5f * -1.17857f);

    // The cast drops the fraction, so 33.5 becomes 50.25 and shows as 50.
    std::string shown = std::to_string(static_cast<int>(speed * 1.5f));
    if (ui) SetText(ui->speedText, shown + "KM/H");
    SetText(speedText, shown + "km/h");

    // The wheel follows the steering axis at no more than 100 degrees per second, so going from
    // the centre to full lock at 540 takes 5.4 seconds.
    nowWheelAngle = Mathf::MoveTowards(nowWheelAngle, 540.0f * kits::TouchInput::GetAxis("Horizontal"), 100.0f * dt);
    if (steeringWheel) {
        // Only z is replaced, which keeps the steering column's tilt in x and y.
        engine::Vector3 e = steeringWheel->localEulerAngles();
        steeringWheel->SetLocalEulerAngles({e.x, e.y, nowWheelAngle});
    }
}

// Adds this frame's time to each mission counter whose condition holds now; without a mission
// nothing is counted.
void CarMachineCtrl::AddMissionTime(float speed, float dt) {
    InGameMission* mission = LevelRuleLink::Mission();
    if (!mission) return;
    // The modes exclude each other: with both sides flashing only doubleFlashKeepTime grows, not
    // the left or right time.
    if (backFlashType == 1) mission->openLeftFlashTime += dt;
    if (backFlashType == 2) mission->openRightFlashTime += dt;
    if (backFlashType == 3) mission->doubleFlashKeepTime += dt;
    if (swperOn) mission->swperKeepTime += dt;
    // Counts from just under the limit, so with maxspeed 60 any speed above 59 qualifies.
    if (car_ && speed > car_->maxspeed - 1.0f) mission->maxSpeedKeepTime += dt;
    if (rigidBody) {
        engine::Vector3 v = rigidBody->velocity();
        // Vertical motion is dropped so that falling or bouncing adds no distance.
        v.y = 0.0f;
        mission->totalRunDistance += v.magnitude() * dt;
    }
    // This is the controller's raw speed, without the 1.5 used for the display.
    mission->nowCarspeed = speed;
    if (ctrlui) {
        if (ctrlui->nowId == 0) mission->arrowCtrlKeeptime += dt;
        if (ctrlui->nowId == 1) mission->wheelCtrlKeepTime += dt;
        if (ctrlui->nowId == 2) mission->gravityCtrlKeepTime += dt;
    }
}

// The leading :: in the call is needed because this member hides the free function of the same
// name.
void CarMachineCtrl::UpdateReverseBeeper(float forward) {
    ::UpdateReverseBeeper(*this, isBackPlaying, kits::TouchInput::GetAxis("Vertical"), forward);
}

void CarMachineCtrl::PlayBackSound() {
    PlayReverseBeep(*transform());
}

// ---- indicators ----

TwoStateButton* CarMachineCtrl::FlashButton(int type) const {
    if (!ui) return nullptr;
    // 1 is left, 2 is right and 3 is both; 0, meaning off, has no button and gives null, which
    // ChangeTo ignores.
    switch (type) {
        case 1: return ui->leftFlashButton.get();
        case 2: return ui->rightFlashButton.get();
        case 3: return ui->twoFlashButton.get();
        default: return nullptr;
    }
}

// Puts every indicator out first and then starts the requested mode, so changing from left to
// right leaves nothing lit on the left.
void CarMachineCtrl::StartBackFreash(int type) {
    SetActive(leftBackLight, false);
    SetActive(rightBackLight, false);
    // Cleared so that the first blink of a new mode lights the lamps.
    backLightIsOn = false;
    // Without the cancel an earlier timer would go on beside the new one and both would toggle the
    // same lamps.
    CancelInvoke("BackFreash");
    for (int t = 1; t <= 3; ++t) ChangeTo(FlashButton(t), 0);
    Tint(leftFlashUiLight, kRest);
    Tint(rightFlashUiLight, kRest);
    if (type != backFlashType) {
        if (flashAudio) {
            // Restarting the sound begins it together with the new blink rhythm.
            flashAudio->Stop();
            flashAudio->Play();
        }
        backFlashType = type;
        // The first toggle comes almost at once and then every half second, so one on and off
        // cycle lasts a second.
        InvokeRepeating("BackFreash", 0.01f, 0.5f);
    } else {
        backFlashType = 0;  // the same button again switches them off
    }
}

// Each call flips the lamps, the dashboard lights and the button icon of the active mode together,
// all from the one flag backLightIsOn.
void CarMachineCtrl::BackFreash() {
    bool left = backFlashType == 1 || backFlashType == 3;
    bool right = backFlashType == 2 || backFlashType == 3;
    bool on = !backLightIsOn;
    if (left) {
        SetActive(leftBackLight, on);
        Tint(leftFlashUiLight, on ? kLit : kRest);
    }
    if (right) {
        SetActive(rightBackLight, on);
        Tint(rightFlashUiLight, on ? kLit : kRest);
    }
    ChangeTo(FlashButton(backFlashType), on ? 1 : 0);
    backLightIsOn = on;
}

// ---- other cab buttons ----

void CarMachineCtrl::OnCarLight() {
    // Steps through 0 off, 1 near, 2 far and back to 0; the number is also the button's icon. Near
    // and far are never on together.
    carLightState = (carLightState + 1) % 3;
    if (ui) ChangeTo(ui->carLightButton.get(), carLightState);
    SetActive(nearLight, carLightState == 1);
    SetActive(farLight, carLightState == 2);
    Tint(nearUiLight, carLightState == 1 ? kLit : kOff);
    Tint(farUiLight, carLightState == 2 ? kLit : kOff);
    Tint(noLightUi, carLightState == 0 ? kRest : kOff);
}

void CarMachineCtrl::OnSwper() {
    swperOn = !swperOn;
    if (ui) ChangeTo(ui->wiperButton.get(), swperOn ? 1 : 0);
    // The running sweep or return has to end first, or it would compete with the new tween for the
    // same rotation.
    for (auto* wiper : {swperRight.get(), swperLeft.get()})
        if (wiper) kits::Tweens::Kill(wiper);
    if (swperOn) {
        // In swperAngleRange y is the far end of the sweep and x the rest angle used when
        // switching off.
        float sweep = swperAngleRange.y;
        // The sweep goes back and forth until the next press kills it. With isRightSwper the right
        // blade turns the opposite way: a range of 80 gives -80 here and 80 on the left.
        if (swperRight)
            kits::TweenLocalRotate(swperRight.get(), {0, 0, isRightSwper ? -sweep : sweep}, swperTweenTime)
                .SetLoops(-1, kits::LoopType::Yoyo)
                .SetEase(kits::Ease::Linear);
        if (swperLeft)
            kits::TweenLocalRotate(swperLeft.get(), {0, 0, sweep}, swperTweenTime)
                .SetLoops(-1, kits::LoopType::Yoyo)
                .SetEase(kits::Ease::Linear);
    } else {
        // Returns to rest from wherever the blades were stopped.
        for (auto* wiper : {swperRight.get(), swperLeft.get()})
            if (wiper) kits::TweenLocalRotate(wiper, {0, 0, swperAngleRange.x}, swperTweenTime);
    }
}

void CarMachineCtrl::OnTrumpet() {
    if (auto* audio = kits::AudioManager::Instance()) audio->PlaySound("TruckSiren", 1.0f);
}

void CarMachineCtrl::OnEngineStart() {
    // A press during start-up is ignored, so the engine is neither started twice nor killed
    // halfway.
    if (!car_ || car_->engineStarting) return;
    if (car_->engineRunning)
        car_->KillEngine();
    else
        car_->StartEngine();
}

void CarMachineCtrl::OnNextAudio() {
    LevelRuleLink* level = LevelRuleLink::Running();
    // An empty name stands for radio off, and no running level has the same result.
    std::string channel = level ? level->NextRadioChannel() : std::string();
    if (channel.empty()) {
        if (ui) {
            ChangeTo(ui->audioButton.get(), 0);
            if (ui->audioMusicText) ui->audioMusicText->gameObject()->SetActive(false);
        }
        if (radioui) radioui->StopPlay();
        return;
    }
    // The lambda takes unsigned char because toupper is undefined for negative char values.
    std::transform(channel.begin(), channel.end(), channel.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ui) {
        ChangeTo(ui->audioButton.get(), 1);
        if (ui->audioMusicText) {
            ui->audioMusicText->gameObject()->SetActive(true);
            ui->audioMusicText->text = channel;
        }
    }
    // Runs on each change of channel too, which gives the bars new random heights.
    if (radioui) radioui->StartPlay();
}

void CarMachineCtrl::ResetCar() {
    if (LevelRuleLink* level = LevelRuleLink::Running()) level->ResetVehicle();
}

// ---- cab view ----

void CarMachineCtrl::SetFristCamera() {
    if (ui) {
        SetActive(man, false);
        SetActive(ui->biao, false);
    }
    // The two lists are opposites: one is shown in the cab view and the other outside it, and
    // SetNoFristCamera swaps them back.
    for (auto& g : firstViewObj) SetActive(g, true);
    for (auto& g : nomalObj) SetActive(g, false);
}

void CarMachineCtrl::SetNoFristCamera() {
    if (ui && man) {
        SetActive(man, true);
        SetActive(ui->biao, true);
    }
    for (auto& g : firstViewObj) SetActive(g, false);
    for (auto& g : nomalObj) SetActive(g, true);
}

// ---- hits ----

void CarMachineCtrl::OnCollisionEnter(engine::Collision& collision) {
    // Contacts slower than kHitSpeed are dropped entirely, with no shake and no count.
    if (collision.contactCount() == 0 || collision.relativeVelocity.magnitude() < kHitSpeed) return;
    LevelRuleLink* level = LevelRuleLink::Running();
    // The camera shakes even when there is no mission to count the hit.
    if (SmoothFollow* camera = level ? level->FollowCamera() : nullptr) camera->ShakeCamera(0.5f, 1.0f, 50, 90.0f, false);
    InGameMission* mission = LevelRuleLink::Mission();
    if (!mission) return;
    mission->AddHit();
    // A negative layer number means the layer is not defined. A hit on an "NpcCar" object is
    // counted twice over, as a general hit and as an NPC hit.
    int npcLayer = engine::LayerMask::NameToLayer("NpcCar");
    if (npcLayer >= 0 && collision.gameObject && collision.gameObject->layer == npcLayer) mission->AddNpcHit();
}

// The HUD links, audio sources and component pointers are not registered, since Start obtains them
// at run time.
void CarMachineCtrl::Describe(engine::TypeBuilder<CarMachineCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("hudTemplate", &CarMachineCtrl::hudTemplate);
    t.Field("leftBackLight", &CarMachineCtrl::leftBackLight);
    t.Field("rightBackLight", &CarMachineCtrl::rightBackLight);
    t.Field("backRunLight", &CarMachineCtrl::backRunLight);
    t.Field("breakLight", &CarMachineCtrl::breakLight);
    t.Field("nearLight", &CarMachineCtrl::nearLight);
    t.Field("farLight", &CarMachineCtrl::farLight);
    t.Field("swperRight", &CarMachineCtrl::swperRight);
    t.Field("swperLeft", &CarMachineCtrl::swperLeft);
    t.Field("swperTweenTime", &CarMachineCtrl::swperTweenTime);
    t.Field("swperAngleRange", &CarMachineCtrl::swperAngleRange);
    t.Field("isRightSwper", &CarMachineCtrl::isRightSwper);
    t.Field("leftFlashUiLight", &CarMachineCtrl::leftFlashUiLight);
    t.Field("rightFlashUiLight", &CarMachineCtrl::rightFlashUiLight);
    t.Field("nearUiLight", &CarMachineCtrl::nearUiLight);
    t.Field("farUiLight", &CarMachineCtrl::farUiLight);
    t.Field("noLightUi", &CarMachineCtrl::noLightUi);
    t.Field("dirText", &CarMachineCtrl::dirText);
    t.Field("speedText", &CarMachineCtrl::speedText);
    t.Field("steeringWheel", &CarMachineCtrl::steeringWheel);
    t.Field("insideSpeedArrow", &CarMachineCtrl::insideSpeedArrow);
    t.Field("insideRpmArrow", &CarMachineCtrl::insideRpmArrow);
    t.Field("insideWaterArrow", &CarMachineCtrl::insideWaterArrow);
    t.Field("radioui", &CarMachineCtrl::radioui);
    t.Field("man", &CarMachineCtrl::man);
    t.Field("firstViewObj", &CarMachineCtrl::firstViewObj);
    t.Field("nomalObj", &CarMachineCtrl::nomalObj);
    t.Field("flashSoundClip", &CarMachineCtrl::flashSoundClip);
    t.Field("breakSoundClip", &CarMachineCtrl::breakSoundClip);
    // These methods share one signature without arguments, so a single loop registers them.
    // BackFreash is among them because the repeating timer refers to it by name.
    for (auto [name, method] : {std::pair{"TwoFlash", &CarMachineCtrl::TwoFlash}, {"LeftFlash", &CarMachineCtrl::LeftFlash},
                                {"RightFlash", &CarMachineCtrl::RightFlash}, {"OnSwper", &CarMachineCtrl::OnSwper},
                                {"OnCarLight", &CarMachineCtrl::OnCarLight}, {"OnTrumpet", &CarMachineCtrl::OnTrumpet},
                                {"OnEngineStart", &CarMachineCtrl::OnEngineStart},
                                {"OnNextAudio", &CarMachineCtrl::OnNextAudio}, {"ResetCar", &CarMachineCtrl::ResetCar},
                                {"SetFristCamera", &CarMachineCtrl::SetFristCamera},
                                {"SetNoFristCamera", &CarMachineCtrl::SetNoFristCamera},
                                {"BackFreash", &CarMachineCtrl::BackFreash},
                                {"PlayBackSound", &CarMachineCtrl::PlayBackSound}})
        t.Method(name, method);
    // Takes the mode as an int, so it has a different type and cannot join the list above.
    t.Method("StartBackFreash", &CarMachineCtrl::StartBackFreash);
}
