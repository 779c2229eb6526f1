/*
 * Runs a small state machine of names and clocks: a current state, a next state while a blend
 * runs, and named parameter values that transitions test. Update advances the clocks, then either
 * checks whether the blend is over or looks for a transition to start. Play and the cross-fades
 * change the same state from outside. EnsureReady fills the parameter values and picks the start
 * state on first use, even from const getters. The inverse kinematics calls only store and return
 * targets and weights.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/AnimationSystem.h"

namespace engine {
namespace {

// Names types for the warnings; the final "?" covers a number outside the enum.
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// Limits a weight to 0..1, so 1.5 becomes 1. The finite check comes first because clamp would let
// NaN through; infinity therefore gives 0, not 1.
float Weight(float w) {
    return std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) : 0.0f;
}

// currentStateName returns a reference, so its "none" result needs a string that outlives the
// call.
const std::string kNoState;

}  // namespace

// ---- states ----

void Animator::EnsureReady() const {
    // Loads the defaults once; parameters added to the list later are not seen until Rebind. If a
    // name is listed twice, the later entry wins.
    if (!ready_) {
        for (const AnimatorParameter& p : parameters) {
            Parameter value{p.type};
            value.number = p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.defaultInt)
                                                                          : p.defaultFloat;
            // A trigger starts unset, whatever its defaultBool says.
            value.flag = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
            values_.insert_or_assign(p.name, value);
        }
        ready_ = true;
    }
    // States may be filled in after the component was added; start in the default one then.
    if (current_.state.empty() && !states.empty()) {
        // A defaultState that names no listed state gives way to the first one. This step sits
        // outside the ready_ check, so it is tried again until there are states.
        current_.state =
            !defaultState.empty() && FindState(defaultState) ? defaultState : states.front().name;
        current_.time = 0.0f;
    }
}

// Layer -1 is accepted as the base layer too. For any other layer it warns and returns false, and
// the caller gives up.
bool Animator::BaseLayer(int layer, const char* operation) const {
    if (layer == -1 || layer == 0) return true;
    LogWarning(std::string("Animator.") + operation + ": layer " + std::to_string(layer) +
                   " does not exist; only the base layer 0 does",
               this);
    return false;
}

// The first state of that name wins. The result points into the states vector, so it must not be
// kept across changes to that list.
const AnimatorState* Animator::FindState(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Asks without a warning, unlike BaseLayer, as a wrong layer is a valid question here.
bool Animator::HasState(int layer, std::string_view state) const {
    return (layer == -1 || layer == 0) && FindState(state) != nullptr;
}

// The result is not wrapped at 1: 3 seconds into a 2 second state gives 1.5, looping or not. Exit
// times above 1 rely on this. An unknown state or one without length gives 0.
float Animator::NormalizedTime(const Playing& playing) const {
    const AnimatorState* s = FindState(playing.state);
    return s && s->length > 0.0f ? playing.time / s->length : 0.0f;
}

// A state no longer in the list yields a default AnimatorStateInfo.
AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    AnimatorStateInfo info;
    const AnimatorState* s = FindState(playing.state);
    if (!s) return info;
    info.name = s->name;
    info.normalizedTime = NormalizedTime(playing);
    info.length = s->length;
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

const std::string& Animator::currentStateName() const {
    EnsureReady();
    return FindState(current_.state) ? current_.state : kNoState;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureReady();
    return BaseLayer(layer, "GetCurrentAnimatorStateInfo") ? InfoOf(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // Needs no EnsureReady, because blending_ is turned on only by StartBlend, which has called
    // it.
    return BaseLayer(layer, "GetNextAnimatorStateInfo") && blending_ ? InfoOf(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return (layer == -1 || layer == 0) && blending_;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!BaseLayer(layer, "Play")) return;
    const AnimatorState* target = FindState(state);
    if (!target) {
        LogWarning("Animator.Play: no state named '" + std::string(state) + "'", this);
        return;
    }
    EnsureReady();
    // With kKeepTime a state that is already current goes on from where it is, and another one
    // starts at 0. Otherwise the time is a fraction of the target's length: 0.5 of a 2 second
    // state starts at 1 second.
    const bool keep = normalizedTime == kKeepTime;
    if (!(keep && current_.state == state)) current_.time = keep ? 0.0f : normalizedTime * target->length;
    current_.state = std::string(state);
    // Any running blend is dropped, even when the requested state was already current.
    blending_ = false;
}

// Shared end of the cross-fades and transitions. Callers have already checked that the state
// exists; both times are in seconds.
void Animator::StartBlend(std::string_view state, float seconds, float startTime, bool keepTime) {
    EnsureReady();
    // These two checks let a caller ask for the same state every frame without restarting it or
    // its blend.
    if (keepTime && !blending_ && current_.state == state) return;  // already there
    if (keepTime && blending_ && next_.state == state) return;      // already on the way
    // Written as a negated test so that NaN, like zero or less, switches at once instead of
    // starting a blend that could never end.
    if (!(seconds > 0.0f)) {
        current_ = {std::string(state), startTime};
        blending_ = false;
        return;
    }
    // A blend begun during another replaces only the target; current_ is still the state being
    // left.
    next_ = {std::string(state), startTime};
    blending_ = true;
    blendElapsed_ = 0.0f;
    blendDuration_ = seconds;
}

void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (!BaseLayer(layer, "CrossFade")) return;
    const AnimatorState* target = FindState(state);
    if (!target) {
        LogWarning("Animator.CrossFade: no state named '" + std::string(state) + "'", this);
        return;
    }
    EnsureReady();
    const AnimatorState* from = FindState(current_.state);
    // The duration is a fraction of the state being left: 0.25 of a 2 second state blends for 0.5
    // seconds. If that state is no longer listed, the switch is immediate. The offset below is
    // measured in the target's length instead.
    const float seconds = normalizedTransitionDuration * (from ? from->length : 0.0f);
    const bool keep = normalizedTimeOffset == kKeepTime;
    StartBlend(state, seconds, keep ? 0.0f : normalizedTimeOffset * target->length, keep);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float transitionSeconds, int layer,
                                    float fixedTimeOffset) {
    if (!BaseLayer(layer, "CrossFadeInFixedTime")) return;
    if (!FindState(state)) {
        LogWarning("Animator.CrossFadeInFixedTime: no state named '" + std::string(state) + "'", this);
        return;
    }
    // With keepTime false, fading to the state that is already current blends into a fresh run of
    // it.
    StartBlend(state, transitionSeconds, std::max(fixedTimeOffset, 0.0f), false);
}

void Animator::Rebind() {
    // Must be cleared before EnsureReady, or the defaults would not be loaded again. Parameters
    // that only a setter had created disappear. next_ can keep its old content, since it is read
    // only while blending_ is set; the inverse kinematics values stay as they are.
    ready_ = false;
    values_.clear();
    current_ = {};
    blending_ = false;
    EnsureReady();
}

// ---- the step ----

bool Animator::Holds(const AnimatorCondition& c) const {
    // An unknown parameter fails every mode, even IfNot.
    auto it = values_.find(c.parameter);
    if (it == values_.end()) return false;
    const Parameter& p = it->second;
    // Flags are compared as 1 or 0, so all modes work on all types: Greater with threshold 0.5
    // holds for a set bool.
    const bool isFlag =
        p.type == AnimatorControllerParameterType::Bool || p.type == AnimatorControllerParameterType::Trigger;
    const float value = isFlag ? (p.flag ? 1.0f : 0.0f) : p.number;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return value != 0.0f;
        case AnimatorConditionMode::IfNot:
            return value == 0.0f;
        case AnimatorConditionMode::Greater:
            return value > c.threshold;
        case AnimatorConditionMode::Less:
            return value < c.threshold;
        // An exact comparison, which suits whole numbers and flags; a computed float may miss its
        // threshold.
        case AnimatorConditionMode::Equals:
            return value == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return value != c.threshold;
    }
    return false;
}

void Animator::FollowTransitions() {
    // List order is priority: the first transition that fits starts and ends the search.
    for (const AnimatorTransition& t : transitions) {
        // An empty from means any state except the target itself; without that exception the
        // transition could restart its own state again and again.
        const bool fromHere = t.from.empty() ? t.to != current_.state : t.from == current_.state;
        if (!fromHere || !FindState(t.to)) continue;
        if (t.conditions.empty() && t.exitTime < 0.0f) continue;  // nothing would ever let it fire
        // Exit time counts lengths of the current state: 1.5 on a 2 second state waits until 3
        // seconds. A negative value means no exit time.
        if (t.exitTime >= 0.0f && NormalizedTime(current_) < t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const auto& c) { return Holds(c); }))
            continue;
        // Triggers are used up only once all conditions hold, so a transition that fails leaves
        // them waiting. The lookup cannot miss here, because Holds has rejected unknown names.
        for (const AnimatorCondition& c : t.conditions) {
            auto it = values_.find(c.parameter);
            if (it->second.type == AnimatorControllerParameterType::Trigger) it->second.flag = false;
        }
        // The duration is passed on as seconds, unlike the fraction CrossFade takes.
        StartBlend(t.to, t.duration, 0.0f, false);
        return;
    }
}

void Animator::Update(float deltaTime) {
    EnsureReady();
    // A negative product stops the clocks instead of running them backwards, and a delta that is
    // not finite counts as 0. Each state's own speed is applied afterwards: 0.1 seconds at
    // animator speed 2 and state speed 0.5 adds 0.1.
    const float dt = std::isfinite(deltaTime) ? std::max(deltaTime * speed, 0.0f) : 0.0f;
    if (const AnimatorState* s = FindState(current_.state)) current_.time += dt * s->speed;
    if (blending_) {
        // Both states keep running during a blend, each at its own speed.
        if (const AnimatorState* s = FindState(next_.state)) next_.time += dt * s->speed;
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) {
            // The new state keeps the time it gathered while blending in. Transitions are not
            // tested during a blend or in the step that ends it, so a trigger set meanwhile waits
            // for the next step.
            current_ = next_;
            blending_ = false;
        }
    } else {
        FollowTransitions();
    }
    // Sent last, so that handlers see the times and states of this step.
    if (ikPass && gameObject() && gameObject()->activeInHierarchy())
        gameObject()->SendMessage("OnAnimatorIK", 0, SendMessageOptions::DontRequireReceiver);
}

// ---- parameters ----

Animator::Parameter* Animator::ParameterFor(std::string_view name, AnimatorControllerParameterType type) {
    // Setting an unknown name creates it with the type of that first call, and the type then holds
    // until Rebind. A setter of another type gets a warning and null, and changes nothing.
    EnsureReady();
    auto it = values_.find(name);
    if (it == values_.end()) it = values_.emplace(std::string(name), Parameter{type}).first;
    if (it->second.type != type) {
        LogWarning("Animator: parameter '" + std::string(name) + "' is a " + TypeName(it->second.type) +
                       ", not a " + TypeName(type),
                   this);
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::ReadParameter(std::string_view name,
                                                   AnimatorControllerParameterType type) const {
    // Unlike ParameterFor, reading never creates a parameter. An unknown name gives null without a
    // warning, which the getters turn into 0 or false.
    EnsureReady();
    auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    if (it->second.type != type) {
        LogWarning("Animator: parameter '" + std::string(name) + "' is a " + TypeName(it->second.type) +
                       ", read as a " + TypeName(type),
                   this);
        return nullptr;
    }
    return &it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Float)) p->number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = ReadParameter(name, AnimatorControllerParameterType::Float);
    return p ? p->number : 0.0f;
}

// Ints share the float field with Float parameters, so whole numbers are exact up to 16777216
// either way.
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Int))
        p->number = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = ReadParameter(name, AnimatorControllerParameterType::Int);
    return p ? static_cast<int>(p->number) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Bool)) p->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    EnsureReady();
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    // A trigger reads as whether it is still waiting to be used.
    if (it->second.type == AnimatorControllerParameterType::Trigger) return it->second.flag;
    // Goes through ReadParameter for its warning when the parameter is a number.
    const Parameter* p = ReadParameter(name, AnimatorControllerParameterType::Bool);
    return p && p->flag;
}

// Stays set until a transition uses it, or until ResetTrigger or Rebind clears it.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Trigger)) p->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Trigger)) p->flag = false;
}

// Also true for names that only a setter has introduced.
bool Animator::HasParameter(std::string_view name) const {
    EnsureReady();
    return values_.find(name) != values_.end();
}

// ---- inverse kinematics ----

int Animator::GoalIndex(AvatarIKGoal goal) const {
    // Guards the index into goals_: values 0 to 3 pass, others warn and give -1, on which setters
    // do nothing and getters return a neutral value.
    const int i = static_cast<int>(goal);
    if (i >= 0 && i < 4) return i;
    LogWarning("Animator: there is no IK goal " + std::to_string(i), this);
    return -1;
}

// The same guard for hints_.
int Animator::HintIndex(AvatarIKHint hint) const {
    const int i = static_cast<int>(hint);
    if (i >= 0 && i < 4) return i;
    LogWarning("Animator: there is no IK hint " + std::to_string(i), this);
    return -1;
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    if (const int i = GoalIndex(goal); i >= 0) goals_[i].position = position;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    const int i = GoalIndex(goal);
    return i >= 0 ? goals_[i].position : Vector3::zero();
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    // Stored already limited, so readers can rely on 0..1.
    if (const int i = GoalIndex(goal); i >= 0) goals_[i].positionWeight = Weight(weight);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    const int i = GoalIndex(goal);
    return i >= 0 ? goals_[i].positionWeight : 0.0f;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    if (const int i = GoalIndex(goal); i >= 0) goals_[i].rotation = rotation;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    const int i = GoalIndex(goal);
    // The neutral rotation is identity, as an all-zero quaternion is no rotation.
    return i >= 0 ? goals_[i].rotation : Quaternion::identity();
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    if (const int i = GoalIndex(goal); i >= 0) goals_[i].rotationWeight = Weight(weight);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    const int i = GoalIndex(goal);
    return i >= 0 ? goals_[i].rotationWeight : 0.0f;
}
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) {
    if (const int i = HintIndex(hint); i >= 0) hints_[i].position = position;
}
Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
    const int i = HintIndex(hint);
    return i >= 0 ? hints_[i].position : Vector3::zero();
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    if (const int i = HintIndex(hint); i >= 0) hints_[i].weight = Weight(weight);
}
float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
    const int i = HintIndex(hint);
    return i >= 0 ? hints_[i].weight : 0.0f;
}

void Animator::SetLookAtWeight(float weight, float, float, float, float) {
    lookAtWeight_ = Weight(weight);
}

// ---- life ----

void Animator::Awake() {
    // Readies the parameters before the first step; calls that come earlier do it themselves.
    EnsureReady();
}

// Only enabled animators are in the system's list, so a disabled one keeps its state and time but
// does not advance.
void Animator::OnEnable() {
    if (World* world = World::TryCurrent()) world->GetSystem<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    // Disabling may happen with no current world or no animation system; then there is no list to
    // leave.
    if (World* world = World::TryCurrent())
        if (auto* system = world->FindSystem<AnimationSystem>()) system->Unregister(*this);
}

// The quoted names are the keys that FindField matches, so they must stay the same even if a
// member is renamed.
void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name);
    t.Field("length", &AnimatorState::length);
    t.Field("speed", &AnimatorState::speed);
    t.Field("loop", &AnimatorState::loop);
}

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& t) {
    t.Field("name", &AnimatorParameter::name);
    t.Field("type", &AnimatorParameter::type);
    t.Field("defaultFloat", &AnimatorParameter::defaultFloat);
    t.Field("defaultInt", &AnimatorParameter::defaultInt);
    t.Field("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& t) {
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from);
    t.Field("to", &AnimatorTransition::to);
    // A list of records, which is why AnimatorCondition has its own Describe.
    t.Field("conditions", &AnimatorTransition::conditions);
    t.Field("duration", &AnimatorTransition::duration);
    t.Field("exitTime", &AnimatorTransition::exitTime);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    // Links Behaviour as the base, so its fields and methods are found through Animator as well.
    t.Base<Behaviour>();
    t.Field("states", &Animator::states);
    t.Field("defaultState", &Animator::defaultState);
    t.Field("parameters", &Animator::parameters);
    t.Field("transitions", &Animator::transitions);
    t.Field("speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
    t.Field("applyRootMotion", &Animator::applyRootMotion);
    t.Field("ikPass", &Animator::ikPass);
    // Calls by name pass at most one argument, while Play takes three. A string_view parameter
    // would not do either, since ConvertArg turns neither a std::string nor a character pointer
    // into one. Hence the ByName methods here.
    t.Method("Play", &Animator::PlayByName);
    t.Method("SetTrigger", &Animator::SetTriggerByName);
    t.Method("ResetTrigger", &Animator::ResetTriggerByName);
    t.Method("Rebind", &Animator::Rebind);
}

}  // namespace engine
