#pragma once
// Writes one log line per mission event of the running level, each starting with "Mission: " and
// the seconds of game time since the level started: mission nodes started and completed, parking progress at each quarter, stars
// earned and lost, and the end of the level (a win with its stars and coins, or a failure). The
// --autoplay run prints these lines and, with quitWhenOver, ends the program once the level is
// over; tests read them from the log.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class CarParkGameRule;
class MissionNode;
class ParkArea;

class MissionEventLog : public engine::Script {
public:
    static constexpr const char* kPrefix = "Mission: ";

    bool quitWhenOver = false;
    float quitDelay = 1.0f;  // seconds of real time after the last line

    enum class Outcome { Running, Won, Failed };
    Outcome outcome = Outcome::Running;  // of the level running or last played
    int levelsWon = 0;
    int lines = 0;

    void Update() override;

    static void Describe(engine::TypeBuilder<MissionEventLog>& t);

private:
    void Report(const std::string& event);
    void WatchNodes();
    void WatchBays();
    void WatchStars();
    void WatchEnd();
    void Refresh();

    struct NodeState {
        engine::Ref<MissionNode> node;
        bool active = false;
        bool done = false;
    };
    struct BayState {
        engine::Ref<ParkArea> bay;
        int quarter = 0;  // progress quarters already reported
        bool succeed = false;
    };
    engine::Ref<CarParkGameRule> rule_;  // the level being told
    std::vector<NodeState> nodes_;
    std::vector<BayState> bays_;
    unsigned long long seenAttached_ = ~0ull;  // components attached when nodes and bays were last gathered
    bool stars_[3] = {false, false, false};
    bool levelSeen_ = false;
    int startMoney_ = 0;
    double startedAt_ = -1;  // game time at the level's start
    bool completeSeen_ = false;
    double quitAt_ = -1;
};
