/*
 * Holds the settings that a tap passes on to the panel.
 */
#pragma once
// The button of the house-ad news panel.
#include <string>

#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

class InterstitalHouseAdPanelButton : public engine::Script, public engine::IPointerUpHandler {
public:
    std::string analyticsKeyWord;
    // When true and no picture is ready, the more-games list opens instead of the panel.
    bool showMoreGamesWhileNoReady = true;
    // Matters only when that list is opened.
    bool showPublisherPage = false;

    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<InterstitalHouseAdPanelButton>& t);
};
