#pragma once
// What the local ad network puts on screen: a full-screen panel while an interstitial or a
// rewarded video runs (what it is, the seconds left, a close button), and a strip at the top or
// bottom while a banner is displayed. The panel follows the network each frame; closing it early
// ends the ad as a real network's close button would (a rewarded video closed early pays nothing).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace kits {

class LocalAdPanel : public engine::Script {
public:
    static constexpr int kSortingOrder = 1000;  // above every screen of the game

    // Built when the panel wakes; for the tests and the player.
    engine::Ref<engine::GameObject> canvasObject;
    engine::Ref<engine::GameObject> fullScreen;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> banner;

    void Awake() override;
    void LateUpdate() override;
    // The close button: ends the ad on screen.
    void CloseAd();

    static void Describe(engine::TypeBuilder<LocalAdPanel>& t);

private:
    void Build();
    int bannerSlot_ = 0;  // where the strip is placed now
};

}  // namespace kits
