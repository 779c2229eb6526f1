/*
 * Opens the house-ad panel when the pointer is released, handing its three reflected settings to
 * the panel's static Show.
 */
#include "services/screens/InterstitalHouseAdPanelButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/screens/InterstitalHouseAdPanel.h"

void InterstitalHouseAdPanelButton::OnPointerUp(engine::PointerEventData&) {
    // No close callback is passed. An empty key word leaves the panel's current one in place.
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanelButton::Describe(engine::TypeBuilder<InterstitalHouseAdPanelButton>& t) {
    t.Base<engine::Script>();
    t.Field("analyticsKeyWord", &InterstitalHouseAdPanelButton::analyticsKeyWord);
    t.Field("showMoreGamesWhileNoReady", &InterstitalHouseAdPanelButton::showMoreGamesWhileNoReady);
    t.Field("showPublisherPage", &InterstitalHouseAdPanelButton::showPublisherPage);
}
