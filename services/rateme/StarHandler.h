#pragma once
// The star face of the rate-me prompt: the stars light up to the one under the pointer, any star
// sends the player to the store, "never" stops all later prompts, "maybe later" only closes. Each
// answer counts under the menu name, lets the rate-me handler run its caller's callback and closes
// the message box.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/resources/Sprite.h"

class StarHandler : public engine::Script {
public:
    std::string menuAnalyticsName = "rating";
    // Its children are the stars, in order.
    engine::Ref<engine::GameObject> StarRoot;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    std::shared_ptr<engine::Sprite> UnselectedSprite;

    void Start() override;
    void OnEnable() override;

    void HoverStar(int id);
    void HoverExitStar(int id);
    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    void LogButtonClickEvent(std::string_view buttonType);

    static void Describe(engine::TypeBuilder<StarHandler>& t);

private:
    // Stars 0..id show this sprite.
    void ShowStars(int id, const std::shared_ptr<engine::Sprite>& sprite);
    void CloseDialog();
};
