#pragma once
// A plain coin counter: writes the player's coins into its text twice a second.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Text;
}

class Coins : public engine::Script {
public:
    engine::Ref<engine::Text> text;

    void Start() override;
    void FreashCoins();
    // The counter's shop button: the shop panel, as the stamina dialog opens it.
    void OnShop();

    static void Describe(engine::TypeBuilder<Coins>& t);
};
