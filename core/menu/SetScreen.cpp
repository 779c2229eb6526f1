/*
 * Logs one line on waking when autoSet is on and setType is DontSet; no resolution is changed
 * here.
 */
#include "core/menu/SetScreen.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void SetScreen::Awake() {
    // The default setType is another kind, so an unconfigured component logs nothing.
    if (autoSet && setType == SetScreenType::DontSet) engine::Log("Don't Set Screen Resolution!", this);
}

void SetScreen::Describe(engine::TypeBuilder<SetScreen>& t) {
    t.Base<engine::Script>();
    t.Field("setType", &SetScreen::setType);
    t.Field("designedWidth", &SetScreen::designedWidth);
    t.Field("designedHight", &SetScreen::designedHight);
    t.Field("autoSet", &SetScreen::autoSet);
}
