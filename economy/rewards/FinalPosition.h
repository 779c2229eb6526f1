#pragma once
// A screen anchor that reward labels fly to (the coin display, the fuel gauge ...), and the
// parent of the message dialog when its kind is FWindow. Enabled anchors sit in one registry for
// the whole run, in the order they were enabled, so the latest enabled anchor of a kind wins.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Transform;
}

class FinalPosition : public engine::Script {
public:
    enum class PositionType {
        Money = 0,
        Gold = 1,
        Hp = 2,
        LevelTime = 3,
        ChallengeTime = 4,
        Score = 5,
        Bullet = 6,
        Gun = 7,
        None = 8,
        Oil = 9,
        FWindow = 10,
        CheckPoints = 11,
        TokenKeys = 12,
        Energy = 13,
    };

    PositionType positionType = PositionType::Money;

    // Adding an anchor already listed, or removing one that is not, does nothing.
    static void AddToList(FinalPosition* anchor);
    static void RemoveFromList(FinalPosition* anchor);
    // The most recently registered anchor of the kind that still exists; null when there is none.
    static FinalPosition* GetFinalPosition(PositionType type);
    // The FWindow anchor's transform, else the active scene object named "FWindow", else null.
    static engine::Transform* GetFWindow();
    // The registry as it stands, dead entries included (they are skipped by every look-up).
    static const std::vector<engine::Ref<FinalPosition>>& positionList() { return positionList_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<FinalPosition>& t);

private:
    static inline std::vector<engine::Ref<FinalPosition>> positionList_;
};
