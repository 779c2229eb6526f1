/*
 * Adds the gallery's scene components to the registry passed in, with one Register call per type;
 * it keeps no state of its own, and a new component needs its own line here to be added with the
 * others.
 */
#include "gallery/GalleryTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gallery/MobileScreenshotAutoShow.h"
#include "gallery/MobileScreenshotBrowerButton.h"
#include "gallery/MobileScreenshotDemo.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/MobileScreenshotManager.h"
#include "gallery/MobileScreenshotScrollRect.h"
#include "gallery/MobileScreenshotScrollView.h"

void RegisterGalleryTypes(engine::TypeRegistry& registry) {
    registry.Register<MobileScreenshotManager>();
    registry.Register<MobileScreenshotAutoShow>();
    registry.Register<MobileScreenshotScrollView>();
    registry.Register<MobileScreenshotBrowerButton>();
    registry.Register<MobileScreenshotElement>();
    registry.Register<MobileScreenshotScrollRect>();
    registry.Register<MobileScreenshotDemo>();
}
