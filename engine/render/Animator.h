#pragma once
// Plays named states of a figure or a machine and keeps their time, blends between states,
// follows transitions on typed parameters, and records inverse-kinematics goals as data.
// Headless no bone moves; what game code reads back (current state, normalised time, parameters,
// goals) behaves as it would on screen. Only the base layer (0) exists.
//
// Updated once a frame between Update and LateUpdate (or with the physics step, or on real time,
// by updateMode). With ikPass set, every update ends with the message "OnAnimatorIK" (argument:
// the layer, 0) to the object's components, where figures set their goals.
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimatorTypes.h"

namespace engine {

class Animator : public Behaviour {
public:
    // As normalised time of Play and CrossFade: keep the state's time if it is already playing,
    // else start it from the beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;
    bool ikPass = false;

    // Switches to the state at once. A state that does not exist is logged and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // Blends into the state over a share of the current state's length, or over seconds.
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFadeInFixedTime(std::string_view state, float transitionSeconds, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    // A parameter set for the first time is made with that type; setting it later as another
    // type is logged and ignored. Reading one that does not exist gives 0 / false.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Stays set until a transition uses it (or ResetTrigger).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    bool HasState(int layer, std::string_view state) const;
    const std::string& currentStateName() const;
    // During a blend the current state is still the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // empty outside a blend
    bool IsInTransition(int layer) const;
    int layerCount() const { return 1; }

    // Moves the states on by deltaTime (times speed) now, then runs the IK pass.
    void Update(float deltaTime);
    // Back to the default state at time 0 and every parameter to its default.
    void Rebind();

    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);  // clamped to 0..1
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
    Vector3 GetIKHintPosition(AvatarIKHint hint) const;
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    float GetIKHintPositionWeight(AvatarIKHint hint) const;
    void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    float lookAtWeight() const { return lookAtWeight_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Animator>& t);

private:
    friend class AnimationSystem;
    struct Playing {
        std::string state;
        float time = 0.0f;  // seconds into the state, its speed applied
    };
    struct Parameter {
        AnimatorControllerParameterType type;
        float number = 0.0f;  // floats and ints
        bool flag = false;    // bools and triggers
    };
    struct Goal {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct Hint {
        Vector3 position;
        float weight = 0.0f;
    };

    void EnsureReady() const;
    bool BaseLayer(int layer, const char* operation) const;
    const AnimatorState* FindState(std::string_view name) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    float NormalizedTime(const Playing& playing) const;
    void StartBlend(std::string_view state, float seconds, float startTime, bool keepTime);
    void FollowTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    Parameter* ParameterFor(std::string_view name, AnimatorControllerParameterType type);
    const Parameter* ReadParameter(std::string_view name, AnimatorControllerParameterType type) const;
    int GoalIndex(AvatarIKGoal goal) const;  // -1 (logged) for a goal that does not exist
    int HintIndex(AvatarIKHint hint) const;
    void PlayByName(std::string state) { Play(state); }
    void SetTriggerByName(std::string name) { SetTrigger(name); }
    void ResetTriggerByName(std::string name) { ResetTrigger(name); }

    // Kept mutable so that queries before the first update see the default state.
    mutable bool ready_ = false;
    mutable Playing current_;
    mutable std::map<std::string, Parameter, std::less<>> values_;
    bool blending_ = false;
    Playing next_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    Goal goals_[4];
    Hint hints_[4];
    Vector3 lookAtPosition_;
    float lookAtWeight_ = 0.0f;
    int systemSlot_ = -1;
};

}  // namespace engine
