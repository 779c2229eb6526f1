#pragma once
// What a won level pays and when the win panel plays it out. Each earned star pays its repeat
// bonus, plus its first-time bonus the first time that star is ever earned on the level; the
// record keeps which stars were ever earned and the best star count, which a poorer run never
// lowers.
#include <array>
#include <vector>

class LevelData;

class WinPayout {
public:
    static constexpr float kFirstDelay = 1.0f;  // the panel's own opening
    static constexpr float kPerStar = 0.3f;
    static constexpr float kCup = 0.5f;

    std::array<int, 3> bonus{};  // per star, 0 when not earned
    std::vector<int> earned;     // star numbers 1 to 3, in order
    bool cup = false;            // all three stars
    float cupDelay = 0.0f;       // seconds after the panel opened
    float winOverDelay = kFirstDelay;

    int stars() const { return static_cast<int>(earned.size()); }
    int total() const { return bonus[0] + bonus[1] + bonus[2]; }

    // Pays the earned stars out of `record` and writes the record's star facts; without a record
    // the stars still count and pay nothing.
    static WinPayout Settle(LevelData* record, const std::array<bool, 3>& starFlags);
};
