#pragma once
// A curve through keys (time, value, in/out tangents), cubic Hermite between neighbours; an
// infinite tangent holds the value until the next key (a step). Outside the keys the wrap modes
// hold the end value, loop or ping-pong. Keys are kept in time order.
#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v, float in = 0.0f, float out = 0.0f) : time(t), value(v), inTangent(in), outTangent(out) {}

    static void Describe(TypeBuilder<Keyframe>& t) {
        t.Field("time", &Keyframe::time);
        t.Field("value", &Keyframe::value);
        t.Field("inTangent", &Keyframe::inTangent);
        t.Field("outTangent", &Keyframe::outTangent);
    }
};

enum class WrapMode { Default, Once, Clamp, Loop, PingPong, ClampForever };

class AnimationCurve {
public:
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> initial);

    // 0 without keys.
    float Evaluate(float time) const;
    // Index of the new key; -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` (re-sorted by time); the key's new index, -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    int length() const { return static_cast<int>(keys.size()); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    static void Describe(TypeBuilder<AnimationCurve>& t);

private:
    float WrapTime(float time) const;
};

}  // namespace engine
