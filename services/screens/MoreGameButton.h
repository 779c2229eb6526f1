#pragma once
// The more-games button: one look while the promoted games (or the launch list) can be shown,
// another while not; a tap opens the more-games view or the publisher page.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"
#include "services/SDKManager.h"

class MoreGameButton : public engine::Script, public engine::IPointerUpHandler {
public:
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;
    bool showPublisherPage = false;
    std::string analyticsKeyWord;
    engine::Ref<engine::GameObject> promotStateObject;
    engine::Ref<engine::GameObject> unPromotStateObject;
    bool currentPromotFlag = false;

    void Start() override;
    void Update() override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void ToggleActive(engine::GameObject* item, bool flag);
    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod);

    static void Describe(engine::TypeBuilder<MoreGameButton>& t);

private:
    void FreshState();
};
