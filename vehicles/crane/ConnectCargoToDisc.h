#pragma once
// Beside a parking sensor that the crane's disc parks in: on success the cargo of this object is
// hung on the disc (load), or the disc's cargo is set down here (unload).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class DiscControl;

class ConnectCargoToDisc : public engine::Script {
public:
    engine::Ref<DiscControl> targetDisc;
    bool isUnload = false;

    // `target` is the disc's parking collider; a target without a disc is logged and ignored.
    void ParkOK(engine::GameObject* target);
    // This object hangs under the disc's cargo point; a `CargoBox` on it becomes the disc's
    // cargo, so the hanging-cargo rules (cord limits, limit box, heading, shadow) apply to it.
    void LoadGood();
    // The disc drops the cargo it carries here (an unloader hanging on the disc is first squared
    // up under it).
    void UnloadGood();

    static void Describe(engine::TypeBuilder<ConnectCargoToDisc>& t);
};
