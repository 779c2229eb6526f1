/*
 * Drives a truck-mounted crane from four raw input numbers and switches between driving and crane
 * work. Opening detaches the crane root from the truck and plays the opening sequence; closing
 * puts it back and plays the closing one. Two flags guard the frame work: canControl lets Update
 * run at all, and inOpenState, set only once opening has finished, lets inputs reach the joints.
 * In each open frame the cord limits are computed first, then the inputs are filtered and sent to
 * the joints, and last the disc is moved after the cord's end.
 */
#include "vehicles/crane/CraneControl.h"

#include <cmath>

#include "core/sound/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/crane/CargoBox.h"
#include "vehicles/crane/CraneLimitTriggerCombos.h"
#include "vehicles/crane/DiscControl.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/joints/LineItem.h"
#include "vehicles/joints/MoveLocalItem.h"
#include "vehicles/joints/RotateLocalItem.h"

namespace {
constexpr float kEndless = JointItems::JointItem::kEndless;
constexpr float kDegToRad = 0.017453292f;
// Gives exactly 0 for zero input, which the joints receive as a direction of 0.
int SignOf(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

void CraneControl::Awake() {
    if (disc) {
        // The disc gets its link back to this crane before its shadow is refreshed.
        disc->crane = this;
        disc->currentCargo = nullptr;
        disc->FreshDiscShadow();
    }
    ResetJointItemActionSpeed();
    if (moveSound) SoundSetting::AdditionSoundAudio(moveSound.get(), true);
}

// UpdateControl overwrites these speeds with input-scaled ones, down to 0 with no input. Opening
// and closing therefore restore the full speeds before their sequences play.
void CraneControl::ResetJointItemActionSpeed() {
    if (body) body->actionSpeed = craneRotationItemSpeed.x;
    if (hander) hander->actionSpeed = craneRotationItemSpeed.y;
    if (stretchHander) stretchHander->actionSpeed = handerStretchItemSpeed.x;
    if (discCrodItem) discCrodItem->actionSpeed = handerStretchItemSpeed.y;
}

bool CraneControl::IsCraneInProsess() const {
    return (openCraneSequenceAction && openCraneSequenceAction->inSequenceActionState) ||
           (closeCraneSequenceAction && closeCraneSequenceAction->inSequenceActionState);
}

// Refreshes the stored flag as well as returning it, so inMoveingCrane is only as recent as the
// last call.
bool CraneControl::IsCraneMoveing() {
    inMoveingCrane = IsCraneInProsess() || (body && body->InActionState()) || (hander && hander->InActionState()) ||
                     (stretchHander && stretchHander->InActionState()) ||
                     (discCrodItem && discCrodItem->InActionState());
    return inMoveingCrane;
}

void CraneControl::ToggleMoveSound(bool playFlag) {
    if (!moveSound) return;
    // Starting only when silent lets a caller repeat the request each frame without restarting the
    // sound.
    if (playFlag && !moveSound->isPlaying()) moveSound->Play();
    if (!playFlag && moveSound->isPlaying()) moveSound->Stop();
}

float CraneControl::CordLength() const { return discCrodItem ? discCrodItem->GetCurrentValue() : 0.0f; }
void CraneControl::SetCord(float length) {
    if (discCrodItem) discCrodItem->SetCurrentValue(length);
}

// Sets the shortest and longest cord as (x, y). The longest is the arm tip's height less the
// ground offset and the cargo's height; the shortest grows with the arm angle and cargo length.
// With the tip at 10, offset 1, cargo 2 high and 6 long, arm at 45 degrees and a minimum of 1,
// high is 10 - 1 - 2 = 7 and low is 1 * (3 + 1) = 4. Heights are world y, so the ground is taken
// to lie at 0.
void CraneControl::CaculateCordLengthLimit() {
    CargoBox* cargo = disc ? disc->currentCargo.get() : nullptr;
    float high = (discArmConnectTarget ? discArmConnectTarget->position().y : 0.0f) - discMinGroudOffset;
    float low = discCrodOpenMinLength;
    if (cargo) {
        high -= cargo->height();
        float arm = hander ? hander->GetCurrentValue() : 0.0f;
        low = std::tan(arm * kDegToRad) * (cargo->length() * 0.5f + discCrodOpenMinLength);
    }
    // An arm held low over a long cargo, or a tip near the ground, would give a range that ends
    // before it starts; the cord then stays at the longest length that keeps the load clear.
    if (low > high) low = high;
    discCrodLimit = {low, high};
}

// Drops small inputs to zero but does not rescale the rest: with a minimum of 0.2, an input of
// 0.19 gives 0 and 0.2 stays 0.2.
void CraneControl::DeadZone(engine::Vector2& v) const {
    if (std::fabs(v.x) < controlInputMinOffset) v.x = 0;
    if (std::fabs(v.y) < controlInputMinOffset) v.y = 0;
}

// Keeps only the stronger axis when it clearly dominates, so a slightly slanted push moves one
// joint. With a factor of 2, (0.9, 0.3) becomes (0.9, 0) because 0.9 > 0.6, while (0.5, 0.4) keeps
// both.
void CraneControl::ClampSingleInput(engine::Vector2& v) const {
    if (std::fabs(v.x) > std::fabs(v.y) * controlSingleInputMultiValue) v.y = 0;
    if (std::fabs(v.y) > std::fabs(v.x) * controlSingleInputMultiValue) v.x = 0;
}

// Inputs are scaled, cleared of small values and reduced to a dominant axis before the limit boxes
// see them. What the boxes leave then sets each joint's direction by its sign and its speed by its
// size. Relies on discCrodLimit having been computed earlier in the same frame.
void CraneControl::UpdateControl() {
    if (!canControl || !inOpenState || inSequenceAtion) return;
    // Each frame starts again from the raw inputs, so scales and clamps never pile up.
    craneRotationInput = {CraneHorizontalNum * craneRotationInputScale.x, CraneArmVerticalNum * craneRotationInputScale.y};
    // The cord input is negated: a positive value gives a negative direction, which shortens the
    // cord.
    handerStretchInput = {CraneStretchVerticalNum * handerStretchInputScale.x,
                          -(craneCordVerticalNum * handerStretchInputScale.y)};
    DeadZone(craneRotationInput);
    ClampSingleInput(craneRotationInput);
    DeadZone(handerStretchInput);
    ClampSingleInput(handerStretchInput);
    if (disc) {
        for (const auto& box : disc->triggerCombos) {
            if (!box) continue;
            box->ClampBodyRotationInput(craneRotationInput);
            box->ClampStretchInput(handerStretchInput);
        }
        // The hanging cargo brings its own limit box, applied on top of the disc's, so both can
        // restrict the same input.
        if (CargoBox* cargo = disc->currentCargo.get(); cargo && cargo->triggerCombos) {
            cargo->triggerCombos->ClampBodyRotationInput(craneRotationInput);
            cargo->triggerCombos->ClampStretchInput(handerStretchInput);
        }
    }

    if (body) {
        // The endless target keeps the joint moving for as long as input lasts; the speed carries
        // the strength, so input 0.5 with item speed 20 turns at 10. No input gives direction 0
        // and target 0.
        int d = SignOf(craneRotationInput.x);
        body->actionSpeed = std::fabs(craneRotationInput.x * craneRotationItemSpeed.x);
        body->SetActionDirection(d, d * kEndless);
    }
    if (hander) {
        int d = SignOf(craneRotationInput.y);
        hander->actionSpeed = std::fabs(craneRotationInput.y * craneRotationItemSpeed.y);
        // Moving the arm changes the allowed cord range, so a cord outside it is first set to the
        // limit and the arm waits for that frame. With a limit of 7 and a cord of 7.2, lowering
        // sets the cord to 7 and the arm can move once the cord fits the newly computed range.
        if (d < 0 && CordLength() > discCrodLimit.y) {
            SetCord(discCrodLimit.y);
            d = 0;
        } else if (d > 0 && CordLength() < discCrodLimit.x) {
            SetCord(discCrodLimit.x);
            d = 0;
        }
        hander->SetActionDirection(d, d * kEndless);
    }
    if (stretchHander) {
        int d = SignOf(handerStretchInput.x);
        stretchHander->actionSpeed = std::fabs(handerStretchInput.x * handerStretchItemSpeed.x);
        stretchHander->SetActionDirection(d, d * kEndless);
    }
    if (discCrodItem) {
        int d = SignOf(handerStretchInput.y);
        discCrodItem->actionSpeed = std::fabs(handerStretchInput.y * handerStretchItemSpeed.y);
        // Only movement further out of range is stopped; the opposite direction stays free, so the
        // cord can always be wound back. The cord may pass the limit during one frame and is
        // pulled back here in the next.
        if (d > 0 && CordLength() > discCrodLimit.y) {
            SetCord(discCrodLimit.y);
            d = 0;
        } else if (d < 0 && CordLength() < discCrodLimit.x) {
            SetCord(discCrodLimit.x);
            d = 0;
        }
        discCrodItem->SetActionDirection(d, d * kEndless);
    }
}

void CraneControl::Update() {
    // Without control the disc is not moved either, so it stops following the cord.
    if (!canControl) return;
    if (inOpenState) {
        // Has to run before UpdateControl, which compares the cord with these limits.
        CaculateCordLengthLimit();
        if (!inSequenceAtion) UpdateControl();
    }
    // The root is placed on the arm tip first, then the disc takes the root's rotation.
    if (discArmConnectRoot && discArmConnectTarget) discArmConnectRoot->SetPosition(discArmConnectTarget->position());
    if (disc && discArmConnectRoot) disc->transform()->SetRotation(discArmConnectRoot->rotation());
    if (disc && discCrodItem) {
        engine::Transform* discT = disc->transform();
        // The disc trails the cord's end smoothly instead of being fixed to it, which gives it a
        // swing. discNowSmoothDampSpeed carries the velocity from frame to frame and must not be
        // reset in between.
        discT->SetPosition(engine::Vector3::SmoothDamp(discT->position(), discCrodItem->transform()->position(),
                                                       discNowSmoothDampSpeed, discSmoothDampDuration,
                                                       std::numeric_limits<float>::infinity(), engine::Time::deltaTime));
    }
}

// Opening stops the truck and lets the crane root stand alone in the scene; closing undoes this
// and restores the root's remembered local pose. Without a root item neither half does anything,
// not even stopping the truck.
void CraneControl::DealCraneParent(bool openFlag) {
    if (!craneRootItem) return;
    if (openFlag) {
        if (auto* car = GetComponent<kits::CarController>()) {
            // The truck must stand still, as the detached root no longer moves along with it.
            car->canControl = false;
            car->speed = 0;
        }
        if (auto* truck = GetComponent<engine::Rigidbody>()) {
            truck->SetVelocity({});
            truck->SetAngularVelocity({});
        }
        // Parent and pose are remembered only while no parent is stored. A repeated opening, when
        // the root is already detached, thus cannot replace them with a null parent and a world
        // pose.
        if (!targetParent) {
            targetParent = craneRootItem->parent();
            craneItemLocalPosition = craneRootItem->localPosition();
            craneItemLocalRotaiton = craneRootItem->localEulerAngles();
        }
        // A fully frozen body without gravity keeps the detached root in place; the check prevents
        // adding a second one.
        if (!craneRigid) {
            craneRigid = craneRootItem->gameObject()->AddComponent<engine::Rigidbody>();
            craneRigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
            craneRigid->SetUseGravity(false);
        }
        craneRootItem->SetParent(nullptr, true);
        craneRootItem->gameObject()->tag = kRootTag;
        return;
    }
    if (craneRigid) {
        // Removed immediately, so the root no longer has a body of its own when it goes back under
        // the truck.
        engine::DestroyImmediate(craneRigid.get());
        craneRigid = nullptr;
    }
    craneRootItem->SetParent(targetParent.get(), false);
    craneRootItem->SetLocalPosition(craneItemLocalPosition);
    craneRootItem->SetLocalEulerAngles(craneItemLocalRotaiton);
}

// Control is switched on before the sequence starts, so the disc already follows the cord while
// the crane unfolds. Inputs still wait, because inOpenState turns true only in OpenFinished. With
// no sequence assigned, the opening finishes within this call.
void CraneControl::OpenHanders(std::function<void()> callback) {
    DealCraneParent(true);
    canControl = true;
    openHandersFinishAction = std::move(callback);
    ResetJointItemActionSpeed();
    engine::Ref<CraneControl> self = this;
    if (openCraneSequenceAction)
        openCraneSequenceAction->BeginSequenceAction([self] {
            if (self) self->OpenFinished();
        });
    else
        OpenFinished();
    if (disc) disc->ClearAllTriggerCombos();
}

void CraneControl::OpenFinished() {
    inOpenState = true;
    if (disc) disc->FreshDiscShadow();
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one by opening again.
    std::function<void()> callback = std::move(openHandersFinishAction);
    openHandersFinishAction = nullptr;
    if (callback) callback();
}

// The root goes back on the truck before the folding starts. Clearing inOpenState cuts off inputs
// at once, while canControl stays as it was until CloseFinished so that the disc can keep
// following.
void CraneControl::CloseHanders(std::function<void()> callback) {
    DealCraneParent(false);
    closeHandersFinishAction = std::move(callback);
    inOpenState = false;
    if (disc) disc->FreshDiscShadow();
    ResetJointItemActionSpeed();
    engine::Ref<CraneControl> self = this;
    if (closeCraneSequenceAction)
        closeCraneSequenceAction->BeginSequenceAction([self] {
            if (self) self->CloseFinished();
        });
    else
        CloseFinished();
}

void CraneControl::CloseFinished() {
    canControl = false;
    if (!closeHandersFinishAction) return;  // without a callback the truck stays without control
    if (auto* car = GetComponent<kits::CarController>()) car->canControl = true;
    // Runs a copy, so the callback may replace the stored member while it is executing.
    std::function<void()> callback = closeHandersFinishAction;
    callback();
}

// Brings the crane into the wanted mode and reports through the callback when it is there. A
// carried cargo is dropped first, in either direction and even if the mode does not change.
void CraneControl::ChangeControl(bool isCraneMode, std::function<void()> callback) {
    if (disc && disc->currentCargo) disc->ForceUnLoad();
    changeControlFinishAction = std::move(callback);
    engine::Ref<CraneControl> self = this;
    // Passed on even when the caller gave no callback. CloseHanders then receives a non-empty
    // function, so CloseFinished does hand control back to the truck.
    auto finish = [self] {
        if (self && self->changeControlFinishAction) {
            std::function<void()> run = self->changeControlFinishAction;
            run();
        }
    };
    if (inOpenState != isCraneMode) {
        if (isCraneMode)
            OpenHanders(finish);
        else
            CloseHanders(finish);
        return;
    }
    // Already in the wanted mode: no sequence plays, control is set to match and the callback runs
    // before this method returns.
    canControl = isCraneMode;
    if (changeControlFinishAction) finish();
}

void CraneControl::Describe(engine::TypeBuilder<CraneControl>& t) {
    t.Base<engine::Script>();
    t.Field("craneCordVerticalNum", &CraneControl::craneCordVerticalNum);
    t.Field("CraneHorizontalNum", &CraneControl::CraneHorizontalNum);
    t.Field("CraneArmVerticalNum", &CraneControl::CraneArmVerticalNum);
    t.Field("CraneStretchVerticalNum", &CraneControl::CraneStretchVerticalNum);
    t.Field("inOpenState", &CraneControl::inOpenState);
    t.Field("inSequenceAtion", &CraneControl::inSequenceAtion);
    t.Field("canControl", &CraneControl::canControl);
    t.Field("controlInputMinOffset", &CraneControl::controlInputMinOffset);
    t.Field("controlSingleInputMultiValue", &CraneControl::controlSingleInputMultiValue);
    t.Field("moveSound", &CraneControl::moveSound);
    t.Field("body", &CraneControl::body);
    t.Field("hander", &CraneControl::hander);
    t.Field("stretchHander", &CraneControl::stretchHander);
    t.Field("openCraneSequenceAction", &CraneControl::openCraneSequenceAction);
    t.Field("closeCraneSequenceAction", &CraneControl::closeCraneSequenceAction);
    t.Field("disc", &CraneControl::disc);
    t.Field("discArmConnectTarget", &CraneControl::discArmConnectTarget);
    t.Field("discArmConnectRoot", &CraneControl::discArmConnectRoot);
    t.Field("discCrodItem", &CraneControl::discCrodItem);
    t.Field("discMinGroudOffset", &CraneControl::discMinGroudOffset);
    t.Field("discCrodOpenMinLength", &CraneControl::discCrodOpenMinLength);
    t.Field("discSmoothDampDuration", &CraneControl::discSmoothDampDuration);
    t.Field("craneRotationInputScale", &CraneControl::craneRotationInputScale);
    t.Field("craneRotationItemSpeed", &CraneControl::craneRotationItemSpeed);
    t.Field("handerStretchInputScale", &CraneControl::handerStretchInputScale);
    t.Field("handerStretchItemSpeed", &CraneControl::handerStretchItemSpeed);
    t.Field("bodyRotationAxisName", &CraneControl::bodyRotationAxisName);
    t.Field("armRotationAxisName", &CraneControl::armRotationAxisName);
    t.Field("armStretchAxisName", &CraneControl::armStretchAxisName);
    t.Field("craneCordAxisName", &CraneControl::craneCordAxisName);
    t.Field("craneRootItem", &CraneControl::craneRootItem);
    // The name is overloaded, so the cast picks the version without a callback for registration.
    t.Method("OpenHanders", static_cast<void (CraneControl::*)()>(&CraneControl::OpenHanders));
    t.Method("CloseHanders", static_cast<void (CraneControl::*)()>(&CraneControl::CloseHanders));
    t.Method("ToggleCraneMode", &CraneControl::ToggleCraneMode);
    t.Method("ToggleMoveSound", &CraneControl::ToggleMoveSound);
    t.Method("ResetJointItemActionSpeed", &CraneControl::ResetJointItemActionSpeed);
}
