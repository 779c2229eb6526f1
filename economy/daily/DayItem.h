#pragma once
// One day of the older five-day window: shows its coins, and on today's visit turns to "TODAY",
// then a second later shows the coins as taken with its animation and sound. It pays nothing
// itself.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Text;
}  // namespace engine

class DayItem : public engine::Script {
public:
    engine::Ref<engine::Text> day;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> hasImage;
    engine::Ref<engine::Text> money;
    int coins = 0;
    bool hideMoney = false;
    engine::Ref<engine::Animator> showAnimator;
    std::shared_ptr<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getCoinsAudio;

    void Awake() override;
    void SetToHasGet();
    void ShowAnimate();
    void PlayGetCoins();
    void SetToNoGet() {}

    static void Describe(engine::TypeBuilder<DayItem>& t);
};
