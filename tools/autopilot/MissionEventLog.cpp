#include "tools/autopilot/MissionEventLog.h"

#include <cmath>
#include <cstdio>

#include "core/Main.h"
#include "engine/core/ComponentCensus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/hud/CarParkUICtrl.h"
#include "levels/rule/InGameMission.h"
#include "levels/nodes/MissionNode.h"
#include "levels/triggers/ParkArea.h"

namespace {

bool Done(const MissionNode& node) {
    const std::string& name = node.gameObject()->name;
    const std::string suffix = MissionNode::kDoneSuffix;
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A bay is called by the node that owns it, else by its own object.
std::string BayName(const ParkArea& bay) {
    for (engine::Transform* t = bay.transform(); t; t = t->parent())
        if (auto* node = t->gameObject()->GetComponent<MissionNode>()) return node->nodeName;
    return bay.gameObject()->name;
}

// Seconds of game time since the level started: the level clock counts down in a career level,
// so its own value would read backwards.
std::string Clock(double elapsed) {
    char text[32];
    std::snprintf(text, sizeof text, "[%6.1f s] ", elapsed);
    return text;
}

int Money() {
    auto user = Main::Sington()->GetUserData();
    return user ? user->money.get() : 0;
}

}  // namespace

void MissionEventLog::Report(const std::string& event) {
    const double elapsed = startedAt_ < 0 ? 0.0 : static_cast<double>(engine::Time::time) - startedAt_;
    engine::Log(std::string(kPrefix) + Clock(elapsed) + event, this);
    ++lines;
}

void MissionEventLog::Refresh() {
    // Only a new component can be a new node or bay; the hierarchy changes far more often.
    const unsigned long long attached = engine::ComponentsAttached();
    if (attached == seenAttached_) return;
    seenAttached_ = attached;
    // New nodes and bays join; the ones already watched keep what they reported.
    for (MissionNode* node : engine::FindObjectsOfType<MissionNode>(true)) {
        bool known = false;
        for (const NodeState& s : nodes_) known |= s.node.get() == node;
        if (!known) nodes_.push_back({node, false, Done(*node)});
    }
    for (ParkArea* bay : engine::FindObjectsOfType<ParkArea>(true)) {
        bool known = false;
        for (const BayState& s : bays_) known |= s.bay.get() == bay;
        if (!known) bays_.push_back({bay, 0, bay->succeed});
    }
}

void MissionEventLog::WatchNodes() {
    for (NodeState& s : nodes_) {
        MissionNode* node = s.node.get();
        if (!node) continue;
        const bool done = Done(*node);
        if (node->isActive != s.active) {
            s.active = node->isActive;
            Report((s.active ? "started " : "completed ") + node->nodeName);
        } else if (done && !s.done && !s.active) {
            // Started and completed between two looks (a node that completes inside its start).
            Report("started " + node->nodeName);
            Report("completed " + node->nodeName);
        }
        s.done = done;
    }
}

void MissionEventLog::WatchBays() {
    for (BayState& s : bays_) {
        ParkArea* bay = s.bay.get();
        if (!bay) continue;
        // Named only when there is something to tell: the name walks up the bay's parents.
        if (bay->succeed && !s.succeed) {
            s.succeed = true;
            Report("parked in " + BayName(*bay));
            continue;
        }
        s.succeed = bay->succeed;
        if (bay->succeed) continue;
        int quarter = static_cast<int>(std::floor(bay->progress * 4.0f + 1e-4f));
        if (quarter <= 0) {
            s.quarter = 0;  // touched a line or left: the next hold reports afresh
        } else if (quarter > s.quarter && quarter < 4) {
            s.quarter = quarter;
            Report("parking in " + BayName(*bay) + " " + std::to_string(quarter * 25) + "%");
        }
    }
}

void MissionEventLog::WatchStars() {
    CarParkGameRule* rule = LevelRuleLink::Rule();
    InGameMission* mission = rule ? rule->ingameMission.get() : nullptr;
    if (!mission) return;
    const bool now[3] = {mission->star1, mission->star2, mission->star3};
    for (int i = 0; i < 3; ++i) {
        if (now[i] == stars_[i]) continue;
        stars_[i] = now[i];
        Report("star " + std::to_string(i + 1) + (now[i] ? " earned" : " lost"));
    }
}

void MissionEventLog::WatchEnd() {
    CarParkGameRule* rule = LevelRuleLink::Rule();
    // A run through the menus plays one level after another: each new level is told afresh.
    if (rule && rule != rule_.get()) {
        rule_ = rule;
        outcome = Outcome::Running;
        levelSeen_ = false;
        for (bool& star : stars_) star = false;
    }
    if (!rule || outcome != Outcome::Running) return;
    if (!levelSeen_) {
        levelSeen_ = true;
        startedAt_ = static_cast<double>(engine::Time::time);
        startMoney_ = Money();
        Report("level " + std::to_string(Main::Sington()->GetUserData()->nowlevel.get()) + " started");
    }
    // The result is told once its panel is up: the stars are counted and the coins paid by then.
    if (!rule->isPause) return;
    if (rule->levelEnd() == CarParkGameRule::LevelEnd::Won) {
        InGameMission* mission = rule->ingameMission.get();
        int stars = mission ? mission->star1 + mission->star2 + mission->star3 : 0;
        outcome = Outcome::Won;
        ++levelsWon;
        Report("won with " + std::to_string(stars) + " star" + (stars == 1 ? "" : "s") + " and " +
               std::to_string(Money() - startMoney_) + " coins");
    } else if (rule->levelEnd() == CarParkGameRule::LevelEnd::Failed) {
        outcome = Outcome::Failed;
        // The reason is the one the HUD shows ("Time Out!", "Accident!").
        CarParkUICtrl* hud = rule->uiCtrl.get();
        std::string reason = hud && hud->infoText ? hud->infoText->text : "";
        Report(reason.empty() ? "failed" : "failed: " + reason);
    } else {
        return;
    }
    if (quitWhenOver) quitAt_ = engine::Time::realtimeSinceStartup() + quitDelay;
}

void MissionEventLog::Update() {
    Refresh();
    WatchEnd();
    WatchNodes();
    WatchBays();
    WatchStars();
    if (quitAt_ >= 0 && engine::Time::realtimeSinceStartup() >= quitAt_)
        engine::World::Current().quitRequested = true;
}

void MissionEventLog::Describe(engine::TypeBuilder<MissionEventLog>& t) {
    t.Base<engine::Script>();
    t.Field("quitWhenOver", &MissionEventLog::quitWhenOver);
    t.Field("quitDelay", &MissionEventLog::quitDelay);
}
