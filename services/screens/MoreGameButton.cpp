/*
 * Polls the promotion state each frame and shows one of two objects to match it; a released
 * pointer opens the more-games view. ToggleActive and OpenMoreGames are static because other
 * screens use them too: MoreGameAnimation the first, InterstitalHouseAdPanel the second.
 */
#include "services/screens/MoreGameButton.h"

#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "engine/reflect/TypeBuilder.h"

void MoreGameButton::Start() {
    FreshState();
}

void MoreGameButton::Update() {
    FreshState();
}

void MoreGameButton::FreshState() {
    // Asked anew each time, as the answer can change while the button is on screen. The two
    // objects get opposite states, so exactly one look is requested.
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    ToggleActive(promotStateObject.get(), currentPromotFlag);
    ToggleActive(unPromotStateObject.get(), !currentPromotFlag);
}

void MoreGameButton::OnPointerUp(engine::PointerEventData&) {
    OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord);
}

void MoreGameButton::ToggleActive(engine::GameObject* item, bool flag) {
    WatchAdButtonWithTwoStates::ToggleActive(item, flag);
}

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod) {
    // Without a manager the tap does nothing.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}

void MoreGameButton::Describe(engine::TypeBuilder<MoreGameButton>& t) {
    t.Base<engine::Script>();
    t.Field("dialogType", &MoreGameButton::dialogType);
    t.Field("showPublisherPage", &MoreGameButton::showPublisherPage);
    t.Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord);
    t.Field("promotStateObject", &MoreGameButton::promotStateObject);
    t.Field("unPromotStateObject", &MoreGameButton::unPromotStateObject);
}
