#include "kits/tween/TransformTweens.h"

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "kits/tween/Tweens.h"

namespace kits {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

Vector3 Snap(Vector3 v, bool snapping) {
    if (!snapping) return v;
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

Tween Targeted(Tween tween, Transform* t) { return tween.SetTarget(t); }

// A tween of one axis of a vector property.
template <class Get, class Set>
Tween AxisTween(Transform* t, int axis, float end, float duration, bool snapping, Get get, Set set) {
    return Targeted(Tweens::To<float>([t, axis, get] { return (t->*get)()[axis]; },
                                      [t, axis, get, set, snapping](float v) {
                                          Vector3 p = (t->*get)();
                                          p[axis] = snapping ? std::round(v) : v;
                                          (t->*set)(p);
                                      },
                                      end, duration),
                    t);
}

Vector3 WorldPosition(const Transform* t) { return t->position(); }

}  // namespace

Tween TweenMove(Transform* t, Vector3 end, float duration, bool snapping) {
    return Targeted(Tweens::To<Vector3>([t] { return WorldPosition(t); },
                                        [t, snapping](Vector3 v) { t->SetPosition(Snap(v, snapping)); }, end, duration),
                    t);
}
Tween TweenMoveX(Transform* t, float end, float duration, bool snapping) {
    return AxisTween(t, 0, end, duration, snapping, &Transform::position, &Transform::SetPosition);
}
Tween TweenMoveY(Transform* t, float end, float duration, bool snapping) {
    return AxisTween(t, 1, end, duration, snapping, &Transform::position, &Transform::SetPosition);
}
Tween TweenMoveZ(Transform* t, float end, float duration, bool snapping) {
    return AxisTween(t, 2, end, duration, snapping, &Transform::position, &Transform::SetPosition);
}

Tween TweenLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    return Targeted(Tweens::To<Vector3>([t] { return t->localPosition(); },
                                        [t, snapping](Vector3 v) { t->SetLocalPosition(Snap(v, snapping)); }, end,
                                        duration),
                    t);
}
Tween TweenLocalMoveX(Transform* t, float end, float duration, bool snapping) {
    return AxisTween(t, 0, end, duration, snapping, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween TweenLocalMoveY(Transform* t, float end, float duration, bool snapping) {
    return AxisTween(t, 1, end, duration, snapping, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween TweenLocalMoveZ(Transform* t, float end, float duration, bool snapping) {
    return AxisTween(t, 2, end, duration, snapping, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween TweenScale(Transform* t, Vector3 end, float duration) {
    return Targeted(Tweens::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
                                        duration),
                    t);
}
Tween TweenScale(Transform* t, float end, float duration) { return TweenScale(t, Vector3{end, end, end}, duration); }

namespace {

Tween RotateTween(Transform* t, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    struct Values {
        Quaternion startRotation;
        Vector3 start, change;
    };
    auto values = std::make_shared<Values>();
    auto core = std::make_shared<FunctionTweenCore>();
    core->duration = duration > 0.0f ? duration : 0.0f;
    core->startup = [t, values, endEuler, mode, local](TweenCore& c) {
        values->startRotation = local ? t->localRotation() : t->rotation();
        values->start = values->startRotation.eulerAngles();
        if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
            values->change = endEuler;  // an added turn: the angles are the change itself
            return;
        }
        Vector3 end = c.relative ? values->start + endEuler : endEuler;
        Vector3 change = end - values->start;
        if (mode == RotateMode::Fast && !c.relative)
            for (int i = 0; i < 3; ++i) change[i] = engine::Mathf::DeltaAngle(values->start[i], end[i]);
        values->change = change;
    };
    core->apply = [t, values, mode, local](TweenCore& c, const FunctionTweenCore::Step& s) {
        float amount = s.eased;
        if (c.loopType == LoopType::Incremental) amount += static_cast<float>(s.loop);
        Quaternion q;
        if (mode == RotateMode::WorldAxisAdd)
            q = Quaternion::Euler(values->change * amount) * values->startRotation;
        else if (mode == RotateMode::LocalAxisAdd)
            q = values->startRotation * Quaternion::Euler(values->change * amount);
        else
            q = Quaternion::Euler(values->start + values->change * amount);
        if (local) t->SetLocalRotation(q);
        else t->SetRotation(q);
    };
    return Tweens::Start(core).SetTarget(t);
}

}  // namespace

Tween TweenRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(t, endEuler, duration, mode, false);
}
Tween TweenLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(t, endEuler, duration, mode, true);
}

Tween TweenShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
    struct Values {
        Vector3 origin;
        std::vector<Vector3> offsets;  // one per move; the last is 0 (back to the origin)
    };
    auto values = std::make_shared<Values>();
    auto core = std::make_shared<FunctionTweenCore>();
    core->duration = duration > 0.0f ? duration : 0.0f;
    core->ease = Ease::Linear;
    const int moves = std::max(2, static_cast<int>(static_cast<float>(std::max(1, vibrato)) * core->duration));
    const float turn = engine::Mathf::Clamp(randomness, 0.0f, 180.0f) / 90.0f;
    core->startup = [t, values, strength, moves, turn, fadeOut](TweenCore&) {
        values->origin = t->localPosition();
        values->offsets.clear();
        // Each move heads back the way the last came, turned aside by up to `randomness`.
        Vector3 direction = engine::Random::onUnitSphere();
        for (int i = 0; i < moves - 1; ++i) {
            direction = (direction * -1.0f + engine::Random::insideUnitSphere() * turn).normalized();
            if (direction.sqrMagnitude() == 0.0f) direction = engine::Random::onUnitSphere();
            float fade = fadeOut ? static_cast<float>(moves - 1 - i) / static_cast<float>(moves - 1) : 1.0f;
            values->offsets.push_back(Vector3::Scale(direction, strength) * fade);
        }
        values->offsets.push_back(Vector3::zero());
    };
    core->apply = [t, values, moves, snapping](TweenCore&, const FunctionTweenCore::Step& s) {
        if (values->offsets.empty()) return;
        float along = engine::Mathf::Clamp01(s.eased) * static_cast<float>(moves);
        int move = std::min(moves - 1, static_cast<int>(along));
        float within = along - static_cast<float>(move);
        if (s.eased >= 1.0f) {
            move = moves - 1;
            within = 1.0f;
        }
        Vector3 from = move == 0 ? Vector3::zero() : values->offsets[move - 1];
        Vector3 to = values->offsets[move];
        t->SetLocalPosition(Snap(values->origin + Vector3::LerpUnclamped(from, to, within), snapping));
    };
    return Tweens::Start(core).SetTarget(t);
}

Tween TweenShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
    return TweenShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping,
                              fadeOut);
}

}  // namespace kits
