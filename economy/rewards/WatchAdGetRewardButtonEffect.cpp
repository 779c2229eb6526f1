#include "economy/rewards/WatchAdGetRewardButtonEffect.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"

void WatchAdGetRewardButtonEffect::Update() {
    float target = nowValue * (1.0f + clickvalue * static_cast<float>(clickDir));
    transform()->SetLocalScale(engine::Vector3::MoveTowards(
        transform()->localScale(), {target, target, target}, engine::Time::deltaTime));
    if (!IsAnimate) return;
    nowValue += engine::Time::deltaTime * static_cast<float>(nowDir) * 0.2f;
    if (nowValue > 1.0f + animteValue) nowDir = -1;
    if (nowValue < 1.0f) nowDir = 1;
}

void WatchAdGetRewardButtonEffect::OnPointerDown(engine::PointerEventData&) {
    if (clickEffect) clickDir = 1;
}

void WatchAdGetRewardButtonEffect::OnPointerUp(engine::PointerEventData&) {
    if (clickEffect) clickDir = 0;
}

void WatchAdGetRewardButtonEffect::Describe(engine::TypeBuilder<WatchAdGetRewardButtonEffect>& t) {
    t.Base<engine::Script>();
    t.Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect);
    t.Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate);
    t.Field("animteValue", &WatchAdGetRewardButtonEffect::animteValue);
    t.Field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue);
}
