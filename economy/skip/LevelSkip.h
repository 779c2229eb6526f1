#pragma once
// Skipping a career level after a completed rewarded video: the level after the one being played
// is unlocked and becomes the current level, and the driving scene reloads with it. On the last
// level the player goes to the title scene and no record changes.
class LevelSkip {
public:
    // The level being played now; skip offers remember it when the video is asked for.
    static int PlayedLevel();
    static void Skip(int playedLevel, bool stopSounds);
};
