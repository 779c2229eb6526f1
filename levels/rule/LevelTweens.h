#pragma once
// Where the level's code shows and hides the HUD's named tweens ("BestStar1", "Door" ...): the
// screens' named-tween registry, so a name without a tween on screen simply does nothing.
#include <string_view>

class LevelTweens {
public:
    static void ShowTween(std::string_view tweenName);
    static void HideTween(std::string_view tweenName);
};
