/*
 * Passes the hold's progress straight to the image's fill amount; without an image it logs one
 * warning per instance, as `warned_` is never reset.
 */
#include "levels/hud/ParkInfo.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"

void ParkInfo::SetBar(float t) {
    if (bar) {
        bar->SetFillAmount(t);
        return;
    }
    if (!warned_) engine::LogWarning("ParkInfo: no bar image, the parking progress is not shown", this);
    warned_ = true;
}

void ParkInfo::Describe(engine::TypeBuilder<ParkInfo>& t) {
    t.Base<engine::Script>();
    t.Field("bar", &ParkInfo::bar);
    t.Method("SetBar", &ParkInfo::SetBar);
}
