#pragma once
// The chosen game mode as the mode screen stores it: free ride while "IsFreeMode" is exactly 1.
#include "engine/prefs/Prefs.h"

class GameMode {
public:
    static bool IsInFreeMode() { return engine::Prefs::GetInt("IsFreeMode", 0) == 1; }
};
