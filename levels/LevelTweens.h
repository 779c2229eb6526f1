#pragma once
// Where the level's code shows and hides the HUD's named tweens ("BestStar1", "Door" ...). The
// named-tween registry of the UI lands later; until then each call is a log line, so a level's
// flow can still be followed and tested.
#include <string_view>

class LevelTweens {
public:
    static void ShowTween(std::string_view tweenName);
    static void HideTween(std::string_view tweenName);
};
