/*
 * Publishes the HUD's references to the reflection builder under string names, with no behaviour
 * of its own.
 */
#include "vehicles/cab/TruckUi.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"
#include "ui/TwoStateButton.h"
#include "vehicles/controls/DpadAxis.h"

void TruckUi::Describe(engine::TypeBuilder<TruckUi>& t) {
    t.Base<engine::Script>();
    // The string and the member pointer are separate: renaming a member leaves its registered name
    // as it was, and a new reference stays unknown to the builder until it gets a line here.
    t.Field("twoFlashButton", &TruckUi::twoFlashButton);
    t.Field("leftFlashButton", &TruckUi::leftFlashButton);
    t.Field("rightFlashButton", &TruckUi::rightFlashButton);
    t.Field("wiperButton", &TruckUi::wiperButton);
    t.Field("carLightButton", &TruckUi::carLightButton);
    t.Field("audioButton", &TruckUi::audioButton);
    t.Field("engineButton", &TruckUi::engineButton);
    t.Field("trumpetButton", &TruckUi::trumpetButton);
    t.Field("resetCarButton", &TruckUi::resetCarButton);
    t.Field("audioMusicText", &TruckUi::audioMusicText);
    t.Field("carRunDir", &TruckUi::carRunDir);
    t.Field("speedArrow", &TruckUi::speedArrow);
    t.Field("rpmArrow", &TruckUi::rpmArrow);
    t.Field("waterArrow", &TruckUi::waterArrow);
    t.Field("speedText", &TruckUi::speedText);
    t.Field("dirText", &TruckUi::dirText);
    t.Field("biao", &TruckUi::biao);
}
