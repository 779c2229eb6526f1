/*
 * Passes each tween name straight on to UITween, keeping no state.
 */
#include "levels/rule/LevelTweens.h"

#include "ui/UITween.h"

void LevelTweens::ShowTween(std::string_view tweenName) {
    UITween::ShowTween(tweenName);
}

void LevelTweens::HideTween(std::string_view tweenName) {
    UITween::HideTween(tweenName);
}
