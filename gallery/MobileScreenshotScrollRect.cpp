/*
 * Registers the three drag events under their string names, so the gallery's template can refer to
 * them when wiring gestures to the strip.
 */
#include "gallery/MobileScreenshotScrollRect.h"

#include "engine/reflect/TypeBuilder.h"

void MobileScreenshotScrollRect::Describe(engine::TypeBuilder<MobileScreenshotScrollRect>& t) {
    t.Base<engine::Script>();
    t.Field("onBeginDragEvent", &MobileScreenshotScrollRect::onBeginDragEvent);
    t.Field("onDragEvent", &MobileScreenshotScrollRect::onDragEvent);
    t.Field("onEndDragEvent", &MobileScreenshotScrollRect::onEndDragEvent);
}
