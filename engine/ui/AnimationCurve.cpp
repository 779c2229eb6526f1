/*
 * Evaluates a curve by bringing the time into the key range, finding the two keys around it and
 * blending them with Hermite. The binary searches rely on keys being sorted by time, which AddKey
 * and MoveKey keep up by inserting at the sorted place. Code that writes the public key list
 * directly must keep that order itself.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Tangents are slopes per unit of time, so they are multiplied by the key distance before
// blending. From (0,0) to (2,4) with both slopes 2, m0 and m1 are 4, and time 1 gives 0.5 + 2 -
// 0.5 = 2, on the straight line.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return a.value;
    float m0 = a.outTangent * dt;
    float m1 = b.inTangent * dt;
    // An infinite tangent on either side makes a step: the earlier value holds until the next
    // key's own time.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
}

bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initial) {
    for (const Keyframe& k : initial) AddKey(k);
}

// With keys from 0 to 2, time 2.5 loops to 0.5 and ping-pongs to 1.5. Needs at least one key.
float AnimationCurve::WrapTime(float time) const {
    float first = keys.front().time, last = keys.back().time, span = last - first;
    if (span <= 0.0f) return time;
    WrapMode mode = time < first ? preWrapMode : (time > last ? postWrapMode : WrapMode::Clamp);
    if (mode == WrapMode::Loop) return first + Mathf::Repeat(time - first, span);
    if (mode == WrapMode::PingPong) return first + Mathf::PingPong(time - first, span);
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // A NaN time would compare false with every key and send the search below to end(), which must
    // not be read.
    if (keys.size() == 1 || !std::isfinite(time)) return keys.front().value;
    if ((time < keys.front().time && Repeats(preWrapMode)) || (time > keys.back().time && Repeats(postWrapMode)))
        time = WrapTime(time);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time now lies strictly between the first and last key, so the first later key exists and
    // has one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    // Only an exactly equal time counts as taken; the existing key stays as it was.
    if (at != keys.end() && at->time == key.time) return -1;
    auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        LogError("AnimationCurve::MoveKey: no key " + std::to_string(index));
        return -1;
    }
    // The old key goes first so the search runs over the others alone, and the returned index fits
    // the list after the move.
    keys.erase(keys.begin() + index);
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        LogError("AnimationCurve::RemoveKey: no key " + std::to_string(index));
        return;
    }
    keys.erase(keys.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // The outer tangents stay 0 because no segment reads them.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Zero tangents give a smooth start and stop: from 0 to 1, a quarter of the time yields
    // 0.15625.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& t) {
    t.Field("keys", &AnimationCurve::keys);
    t.Field("preWrapMode", &AnimationCurve::preWrapMode);
    t.Field("postWrapMode", &AnimationCurve::postWrapMode);
}

}  // namespace engine
