#pragma once
// The roads the menu driver takes through the shipped scenes.
#include <vector>

#include "tools/autopilot/MenuDriver.h"

struct MenuRoad {
    // A new player's first session: the title's first career tap drives level 1 at once; after
    // the win, Next leads to the garage, whose play opens the mode panel, career mode goes to the
    // map screen, the first map opens the level panel with the next level chosen and its task
    // panel up, play drives that level; after that win, Next leads to the garage again, where the
    // back key asks whether to leave and Yes ends the game. The levels themselves are the
    // autopilot's.
    static std::vector<MenuDriver::Step> FirstSession();
};
