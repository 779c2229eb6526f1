#pragma once
// What the level rule needs of parts of the game it does not own and that are still being
// written: the cup celebration, the radio clips,
// the device's vibration and the chosen mode. One object answers them all; the default one gives neutral answers (nothing found, nothing to do) and reaches the
// components that exist by their operations' names, so a level still runs end to end. Tests
// install their own.
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelSeams {
public:
    virtual ~LevelSeams() = default;

    static LevelSeams& Current();
    // Null puts the defaults back.
    static void Use(std::shared_ptr<LevelSeams> seams);


    virtual void PlayCelebration(const engine::Vector3& at, engine::Transform* parent);
    virtual void Vibrate();

    // The chosen mode, as ModeInfo keeps it.
    virtual bool IsFreeMode();
    // Free ride unlocked and never entered: worth a hint on the win panel.
    virtual bool ShowCanPlayFreeMode();
};
