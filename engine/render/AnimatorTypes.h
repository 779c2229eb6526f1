#pragma once
// The data an Animator is made of, as templates write it: states with their clip lengths,
// typed parameters, and transitions that fire on parameter conditions or at an exit time.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one pass of its clip
    float speed = 1.0f;
    bool loop = true;

    static void Describe(TypeBuilder<AnimatorState>& t);
};

struct AnimatorParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Describe(TypeBuilder<AnimatorParameter>& t);
};

// If/IfNot test a bool or trigger; the others compare a number with the threshold.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    static void Describe(TypeBuilder<AnimatorCondition>& t);
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    float duration = 0.25f;                     // seconds of blending
    float exitTime = -1.0f;  // normalised time of `from` after which it may fire; below 0: any time

    static void Describe(TypeBuilder<AnimatorTransition>& t);
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  // passes made: 0..1 in the first, growing on
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
