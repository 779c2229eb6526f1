#pragma once
// A typewriter text: tweens how many characters of `tipInfo` the text shows.
#include <string>

#include "engine/core/Ref.h"
#include "ui/anim/UiLoopTween.h"

namespace engine {
class Text;
}

class TextAnimation : public UiLoopTween {
public:
    engine::Ref<engine::Text> item;
    float startValue = 0.0f;
    float endValue = 0.0f;
    float currentLength = 0.0f;
    std::string tipInfo;

    // Shows the first currentLength characters, the count cut to a whole number within the text.
    void ShowText();

    static void Describe(engine::TypeBuilder<TextAnimation>& t);

protected:
    void KillTarget() override;
    void SetStartValue() override;
    kits::Tween TweenToEnd() override;
};
