/*
 * Holds one file-wide record of the running level and answers each question from it. Attach fills
 * the record, and the lookups test its lifetime reference before handing out a raw pointer, so a
 * destroyed level reads as no level without any detach call. Mission and PlayerVehicle build on
 * Running.
 */
#include "levels/rule/LevelRuleLink.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace {
// level and rule are plain pointers that do not notice destruction; lifetime is the part that
// does, so neither may be used without testing it first.
struct RunningLevel {
    LevelRuleLink* level = nullptr;
    CarParkGameRule* rule = nullptr;
    engine::Ref<engine::Object> lifetime;
};
RunningLevel running;
}  // namespace

void LevelRuleLink::Attach(LevelRuleLink& level, CarParkGameRule& rule, engine::Ref<engine::Object> lifetime) {
    // Replaces the whole record at once, so level, rule and lifetime stay a matching set when a
    // new level takes over.
    running = {&level, &rule, std::move(lifetime)};
}

LevelRuleLink* LevelRuleLink::Running() { return running.lifetime ? running.level : nullptr; }

LevelRuleLink* LevelRuleLink::Running(const char* caller) {
    LevelRuleLink* level = Running();
    if (!level) engine::Log(std::string(caller) + ": no running level");
    return level;
}

CarParkGameRule* LevelRuleLink::Rule() { return running.lifetime ? running.rule : nullptr; }

CarParkGameRule* LevelRuleLink::Rule(const char* caller) {
    CarParkGameRule* rule = Rule();
    if (!rule) engine::Log(std::string(caller) + ": no running level");
    return rule;
}

InGameMission* LevelRuleLink::Mission() {
    LevelRuleLink* level = Running();
    return level ? level->RunningMission() : nullptr;
}

engine::GameObject* LevelRuleLink::PlayerVehicle() {
    if (LevelRuleLink* level = Running())
        if (engine::GameObject* made = level->RunningVehicle()) return made;
    engine::GameObject* tagged = engine::GameObject::FindWithTag("Player");
    if (!tagged) engine::LogWarning("LevelRuleLink: no player vehicle in the level");
    return tagged;
}
