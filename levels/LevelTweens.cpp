/*
 * Logs each request; the name is copied into a std::string because the text is joined with +.
 */
#include "levels/LevelTweens.h"

#include <string>

#include "engine/log/Log.h"

void LevelTweens::ShowTween(std::string_view tweenName) {
    engine::Log("ShowTween " + std::string(tweenName));
}

void LevelTweens::HideTween(std::string_view tweenName) {
    engine::Log("HideTween " + std::string(tweenName));
}
