/*
 * Plays one fade at a time, from a request through full black to removal. The static entry points
 * make the object through Make, fill in its settings and call Begin; its tween ends in
 * AtFullBlack, which does the actual work and starts the tween back. The settings must be in place
 * before Begin, since the tween takes its duration from them. single_ marks the running fade and
 * blocks further requests.
 */
#include "core/sceneflow/FadeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "kits/tween/UiTweens.h"

void FadeEffect::DoFade(float ftime, engine::GameObject* messobj, std::string_view messfun, float keeptime) {
    if (single_) return;
    FadeEffect* fade = Make(false);
    if (!fade) return;
    fade->ftime = ftime;
    fade->mobj = messobj;
    // Copied into a string because the fade uses the name long after the caller's view may have
    // ended.
    fade->mfun = std::string(messfun);
    fade->keeptime = keeptime;
    fade->Begin(false);
}

void FadeEffect::DoChangeScene(std::string_view sceneName, float ftime, float keeptime) {
    if (single_) return;
    FadeEffect* fade = Make(true);
    if (!fade) return;
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    fade->SceneName = std::string(sceneName);
    // Recorded only once the fade exists, so a dropped or failed request leaves the way back
    // unchanged.
    LastSceneName = engine::SceneManager::GetActiveScene().name;
    fade->Begin(true);
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
    if (single_) return;
    FadeEffect* fade = Make(true);
    if (!fade) return;
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    // Read before the next line overwrites it. After going from A to B, this loads A and records
    // B, so calling it again from A returns to B.
    fade->SceneName = LastSceneName;
    LastSceneName = engine::SceneManager::GetActiveScene().name;
    fade->Begin(true);
}

FadeEffect* FadeEffect::Make(bool keepAcrossLoads) {
    engine::GameObject* made = engine::InstantiatePath(kTemplatePath);
    FadeEffect* fade = made ? made->GetComponent<FadeEffect>() : nullptr;
    if (!fade || !fade->fader) {
        engine::LogError("FadeEffect: the template 'FadeCanvas' needs a FadeEffect with its fader image");
        if (made) engine::Destroy(made);
        return nullptr;
    }
    // A fade inside a scene skips this and goes away with its scene if another load replaces it.
    if (keepAcrossLoads) engine::DontDestroyOnLoad(made);
    single_ = fade;
    return fade;
}

void FadeEffect::Begin(bool changesScene) {
    fader->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // The callback holds a Ref instead of a bare pointer, so it does nothing if the fade is
    // destroyed before the tween ends.
    kits::TweenFade(fader.get(), 1.0f, ftime)
        .SetEase(kits::Ease::Linear)
        .SetUpdate(kits::TweenUpdate::RealTime)
        .OnComplete([self = engine::Ref<FadeEffect>(this), changesScene] {
            if (self) self->AtFullBlack(changesScene);
        });
}

void FadeEffect::AtFullBlack(bool changesScene) {
    if (changesScene) {
        engine::SceneManager::LoadScene(SceneName);
    } else if (mobj) {
        mobj->SendMessage(mfun);
    }
    engine::Ref<engine::GameObject> holder(gameObject());
    // The delay is the hold at black. With ftime 0.5 and keeptime 0.2 the whole effect lasts 0.5 +
    // 0.2 + 0.5 = 1.2 seconds.
    kits::TweenFade(fader.get(), 0.0f, ftime)
        .SetDelay(keeptime)
        .SetEase(kits::Ease::Linear)
        .SetUpdate(kits::TweenUpdate::RealTime)
        .OnComplete([holder] {
            if (holder) engine::Destroy(holder.get());
        });
}

void FadeEffect::Describe(engine::TypeBuilder<FadeEffect>& t) {
    t.Base<engine::Script>();
    t.Field("fader", &FadeEffect::fader);
    t.Field("mobj", &FadeEffect::mobj);
    t.Field("mfun", &FadeEffect::mfun);
    t.Field("ftime", &FadeEffect::ftime);
    t.Field("keeptime", &FadeEffect::keeptime);
    t.Field("SceneName", &FadeEffect::SceneName);
}
