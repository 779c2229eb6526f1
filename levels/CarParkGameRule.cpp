/*
 * Turns won and lost star tasks into changes of the mission state plus a log line. Both paths go
 * through Mission, which checks the task number and the state before anything is touched, so a bad
 * call leaves the stars as they were.
 */
#include "levels/CarParkGameRule.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void CarParkGameRule::Awake() {
    // A later rule to wake replaces the earlier one.
    single = this;
}

// `caller` only names the calling method in the log. Null means the reason is already logged, so
// callers just return.
InGameMission* CarParkGameRule::Mission(const char* caller, int index) {
    if (index < 1 || index > 3) {
        engine::LogWarning(std::string("CarParkGameRule.") + caller + ": no task " + std::to_string(index),
                           this);
        return nullptr;
    }
    if (!ingameMission) {
        engine::LogError(std::string("CarParkGameRule.") + caller + ": no mission state", this);
        return nullptr;
    }
    return ingameMission.get();
}

void CarParkGameRule::CompleteInGameMission(int index) {
    InGameMission* mission = Mission("CompleteInGameMission", index);
    if (!mission) return;
    // The star changes before FreashStars runs, so the refresh comes after the new state is set.
    mission->OpenStar(index);
    ShowTaskMessage(mission->SucceedInfo(index), true);
    mission->FreashStars();
}

void CarParkGameRule::FailInGameMission(int index) {
    InGameMission* mission = Mission("FailInGameMission", index);
    if (!mission) return;
    mission->CloseStar(index);
    ShowTaskMessage(mission->FailInfo(index), false);
    mission->FreashStars();
}

// The HUD's message bar and task buttons take these once the HUD exists.
void CarParkGameRule::ShowTaskMessage(const std::string& text, bool succeeded) {
    engine::Log(std::string(succeeded ? "Task done: " : "Task failed: ") + text, this);
}

// The reward label and its payout come with the HUD.
void CarParkGameRule::CheckPointEnter() {
    engine::Log("CheckPointEnter", this);
}

void CarParkGameRule::Describe(engine::TypeBuilder<CarParkGameRule>& t) {
    t.Base<engine::Script>();
    t.Field("ingameMission", &CarParkGameRule::ingameMission);
    t.Method("CompleteInGameMission", &CarParkGameRule::CompleteInGameMission);
    t.Method("FailInGameMission", &CarParkGameRule::FailInGameMission);
    t.Method("CheckPointEnter", &CarParkGameRule::CheckPointEnter);
}
